#include "meta/WindowGachaGainScript.h"

#include "battle/GameSound.h"
#include "economy/PlayerItem.h"
#include "meta/GachaFrameScript.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Text.h"

#include <stdexcept>
#include <string>

namespace tapquest {

void WindowGachaGainScript::InitializePlayerItem(PlayerItem& playerItem, int plusRank) {
    _PlayerItem = &playerItem;
    _PlusRank = plusRank;
    if (_GachaFrame) {
        if (auto* frame = _GachaFrame->GetComponent<GachaFrameScript>()) {
            frame->InitializePlayerItem(playerItem);
            frame->ShowAppearAnimation();
        }
    }
    if (_TextRankTo) {
        _TextRankTo->SetText(std::to_string(playerItem.GetRank() + plusRank));
    }
    if (_TextRankFrom) {
        _TextRankFrom->SetText(std::to_string(playerItem.GetRank()));
    }
    if (_TextBonusDamage) {
        _TextBonusDamage->SetText("+" + std::to_string(plusRank * BONUS_DAMAGE_PERCENT_PER_RANK) +
                                  "%");
    }
}

void WindowGachaGainScript::SetAdditionalText(const std::string& text) {
    try {
        if (!_AdditionalTextFrame) {
            throw std::logic_error("the window has no additional text frame");
        }
        _AdditionalTextFrame->SetActive(true);
        auto* label = _AdditionalTextFrame->GetComponentInChildren<platform::Text>(true);
        if (label == nullptr) {
            throw std::logic_error("the additional text frame has no label");
        }
        label->SetText(text);
    } catch (const std::exception& error) {
        platform::Log::Write(std::string("SetAdditionalText error ") + error.what());
    }
}

void WindowGachaGainScript::Update() {
    // Updates run only while the window shows: created hidden, it plays its sound when the
    // window manager first shows it.
    if (_PlayedSound) {
        return;
    }
    _PlayedSound = true;
    if (auto* sound = GetScene().FindObjectOfType<GameSound>()) {
        sound->PlaySound(sound->_SoundAchievement);
    }
}

} // namespace tapquest
