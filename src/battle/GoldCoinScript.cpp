/*
 * Takes a dropped coin from its landing jump to its payout. Start launches the tweens, Update
 * counts the lifetime down and tests the pointer, and both ways of being paid end in Collect,
 * which credits a coin at most once. Collect ignores a coin whose picture is not yet fully opaque,
 * so the fade-in begun in Start decides when payment becomes possible. A paid coin stays in the
 * scene for another second, marked by isDestroyed_, while a separate label shows the amount.
 */
#include "battle/GoldCoinScript.h"

#include "battle/GameSound.h"
#include "core/ModalState.h"
#include "core/Tools.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/TweenService.h"
#include "player/PlayerData.h"

#include <cmath>
#include <stdexcept>

namespace tapquest {

void GoldCoinScript::Start() {
    const platform::Screen& screen = GetScene().GetScreen();
    const int width = screen.Width();
    const int height = screen.Height();
    const int spread = static_cast<int>(std::floor(0.1 * height));
    const int a = Tools::GetRandom(1, 3);
    const int b = Tools::GetRandom(-spread, spread);
    const int c = Tools::GetRandom(-static_cast<int>(std::floor(0.05 * height)), 0);
    const float side = a == 1 ? -1.0f : 1.0f;

    // The landing band lies 40 % to 45 % of the screen height above the bottom; window pixels
    // count down from the top, and a jump rises against that direction.
    const float aboveBottom = 0.55f * static_cast<float>(height) -
                              0.1f * static_cast<float>(height) + static_cast<float>(c);
    // On a screen 1920 pixels high, c runs from -96 to 0, so aboveBottom is 768 to 864 and the
    // coin lands at a y of 1056 to 1152; b shifts it at most 192 pixels to either side of the
    // middle.
    const platform::Vector2 target{static_cast<float>(width / 2) + side * static_cast<float>(b),
                                   static_cast<float>(height) - aboveBottom};
    platform::TweenService& tweens = GetScene().Tweens();
    tweens.Jump(GetTransform(), target, -(static_cast<float>(c) + 100.0f), 1, JUMP_SECONDS);
    tweens.Rotate(GetTransform(), static_cast<float>(b) / 3.0f, JUMP_SECONDS);

    platform::Image& image = CoinImage();
    // Collect waits for an alpha of exactly 1, so the tint must end on an opaque colour or the
    // coin could not be paid.
    image.color = platform::Color::Clear();
    tweens.Tint(image, platform::Color::White(), FADE_IN_SECONDS);
}

void GoldCoinScript::Update() {
    if (isDestroyed_ || !ModalState::IsEmpty()) {
        return;
    }
    aliveTimerSec_ -= Tools::GetDt();
    if (aliveTimerSec_ <= 0.0f) {
        Collect();
    }
    // When the timer has just paid the coin, a second Collect from here returns at once.
    const platform::RectTransform* rect = GetGameObject().GetRectTransform();
    if (rect != nullptr && rect->ContainsScreenPoint(Tools::GetMouseScreenPosition())) {
        Collect();
    }
}

void GoldCoinScript::Collect() {
    if (isDestroyed_) {
        return;
    }
    platform::Image& image = CoinImage();
    if (image.color.a != 1.0f) {
        return;
    }
    // Set before paying, so that no later call pays again; it also takes the coin out of the count
    // in OldestWaitingIfFull.
    isDestroyed_ = true;

    PlayerData& player = PlayerData::Get();
    const double credited = player.AddCoins(player.CalculateReward(reward_), true);
    if (auto* sound = GetScene().FindObjectOfType<GameSound>()) {
        sound->PlayGoldSound();
    }
    GetScene().Tweens().Fade(image, 0.0f, 0.1f);
    StartRoutine(DestroyAfterTime());
    ShowRewardLabel(credited);
}

// Takes the first waiting child for the oldest, which relies on children being listed in the order
// they were added. With a limit of 50, 49 waiting coins give null and 50 give the first of them.
GoldCoinScript* GoldCoinScript::OldestWaitingIfFull(const platform::GameObject& parent, int limit) {
    GoldCoinScript* oldest = nullptr;
    int waiting = 0;
    for (const platform::GameObject* child : parent.Children()) {
        auto* coin = child->GetComponent<GoldCoinScript>();
        if (coin == nullptr || coin->IsCollected() || child->IsDestroying()) {
            continue;
        }
        oldest = oldest != nullptr ? oldest : coin;
        ++waiting;
    }
    return waiting >= limit ? oldest : nullptr;
}

platform::Routine GoldCoinScript::DestroyAfterTime() {
    co_await platform::WaitSeconds{1.0};
    GetScene().Destroy(GetGameObject());
}

void GoldCoinScript::ShowRewardLabel(double credited) {
    if (!labelReward_) {
        return;
    }
    platform::Scene& scene = GetScene();
    platform::GameObject& label = scene.Instantiate(labelReward_, scene.Find("GuiCanvas"));
    const platform::Vector2 at = GetTransform().Position();
    label.GetTransform().SetPosition(at);
    if (auto* text = label.GetComponentInChildren<platform::Text>()) {
        text->SetText(Tools::NumberToString(credited));
    }
    // The label can vanish before its rise ends, so the callback tests a Ref instead of keeping a
    // plain reference.
    platform::Ref<platform::GameObject> shown(label);
    scene.Tweens()
        .Move(label.GetTransform(), {at.x, at.y - LABEL_RISE_PIXELS}, 1.0f)
        .OnComplete([shown] {
            if (shown) {
                shown->GetScene().Destroy(*shown);
            }
        });
}

platform::Image& GoldCoinScript::CoinImage() const {
    auto* image = GetGameObject().GetComponent<platform::Image>();
    if (image == nullptr) {
        throw std::logic_error("A gold coin needs an image on its own object");
    }
    return *image;
}

} // namespace tapquest
