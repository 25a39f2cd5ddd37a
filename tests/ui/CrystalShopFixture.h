#pragma once

#include "content/CrystalShopTemplates.h"
#include "content/GachaTemplates.h"
#include "content/HudTemplates.h"
#include "economy/PlayerItem.h"
#include "platform/Button.h"
#include "platform/LocalAdsService.h"
#include "platform/RewardedVideoOverlay.h"
#include "platform/Text.h"
#include "player/PlayerData.h"
#include "services/AdsRewarded.h"
#include "ui/UiFixture.h"
#include "ui/WindowPrefabs.h"

#include <memory>
#include <string>
#include <vector>

namespace tapquest {

// Calls the window manager's per-frame step, as the game controller does, so that windows
// created hidden come up.
class WindowManagerDriver : public platform::Component {
public:
    void Update() override { WindowGui::Get().Update(); }
};

// The interface scene with the crystal shop and gacha result templates registered, the
// crystals counter with the crystals button, the side column with the shop and video buttons,
// and (unless a test leaves it out) the scene's rewarded videos on the local ad service.
struct CrystalShopFixture : UiFixture {
    void LoadShop(bool withAds = true) {
        engine.SetAds(std::make_unique<platform::LocalAdsService>(engine));
        Load([this, withAds](platform::Scene& scene) {
            WindowPrefabs& prefabs = *scene.FindObjectOfType<WindowPrefabs>(true);
            CrystalShopTemplates::Register(prefabs);
            GachaTemplates::Register(prefabs);
            HudTemplates::BuildPlayerBars(*gameCanvas);
            CrystalShopTemplates::BuildMainScreenButtons(*gameCanvas);
            scene.CreateObject("WindowManager").AddComponent<WindowManagerDriver>();
            if (withAds) {
                scene.CreateObject("Ads").AddComponent<AdsRewarded>();
            }
        });
    }

    // The names of the windows that are shown, bottom to top.
    std::vector<std::string> ShownWindows() {
        std::vector<std::string> names;
        for (const platform::GameObject* window : WindowCanvas().Children()) {
            if (!window->IsDestroying() && window->ActiveSelf()) {
                names.push_back(window->Name());
            }
        }
        return names;
    }
    // Every window on the canvas, hidden ones too.
    std::size_t WindowCount() {
        std::size_t count = 0;
        for (const platform::GameObject* window : WindowCanvas().Children()) {
            count += window->IsDestroying() ? 0 : 1;
        }
        return count;
    }

    double Crystals() { return PlayerData::Get().GetCurrency(PlayerItem::CURRENCY_CRYSTALS); }
    void SetCrystals(double value) {
        PlayerData::Get().SetCurrency(PlayerItem::CURRENCY_CRYSTALS, value);
    }
    platform::Button& ButtonOf(const std::string& name) {
        return *Object(name).GetComponent<platform::Button>();
    }
    std::string LabelOf(const platform::GameObject& parent, const char* child) {
        return parent.FindChild(child)->GetComponent<platform::Text>()->GetText();
    }
    platform::RewardedVideoOverlay* Overlay() {
        return Scene().FindObjectOfType<platform::RewardedVideoOverlay>();
    }
};

} // namespace tapquest
