/*
 * Fills in one gacha result and plays its sound on the first update. The ranks shown come from the
 * rank passed in plus the gain, not from the item's present rank, which may already be raised.
 * Frames and labels the template leaves out are skipped, so each part is filled independently of
 * the others.
 */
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

void WindowGachaGainScript::Initialize(PlayerItem& playerItem, int plusRank) {
    // Must run before the award is paid. For an item going from rank 3 to 5, calling it afterwards
    // would show 5 to 7.
    Initialize(playerItem, plusRank, playerItem.GetRank());
}

void WindowGachaGainScript::Initialize(PlayerItem& playerItem, int plusRank, int rankBefore) {
    playerItem_ = &playerItem;
    plusRank_ = plusRank;
    if (gachaFrame_) {
        if (auto* frame = gachaFrame_->GetComponent<GachaFrameScript>()) {
            frame->InitializePlayerItem(playerItem);
            frame->ShowAppearAnimation();
        }
    }
    if (textRankTo_) {
        textRankTo_->SetText(std::to_string(rankBefore + plusRank));
    }
    if (textRankFrom_) {
        textRankFrom_->SetText(std::to_string(rankBefore));
    }
    if (textBonusDamage_) {
        // A gain of 3 ranks reads "+60%".
        textBonusDamage_->SetText("+" + std::to_string(plusRank * BONUS_DAMAGE_PERCENT_PER_RANK) +
                                  "%");
    }
}

void WindowGachaGainScript::SetAdditionalText(const std::string& text) {
    // Problems are caught here so that a missing extra line does not stop the caller from showing
    // the window.
    try {
        if (!additionalTextFrame_) {
            throw std::logic_error("the window has no additional text frame");
        }
        additionalTextFrame_->SetActive(true);
        auto* label = additionalTextFrame_->GetComponentInChildren<platform::Text>(true);
        if (label == nullptr) {
            throw std::logic_error("the additional text frame has no label");
        }
        label->SetText(text);
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("SetAdditionalText error ") + error.what());
    }
}

void WindowGachaGainScript::Update() {
    // Updates run only while the window shows: created hidden, it plays its sound when the
    // window manager first shows it.
    if (playedSound_) {
        return;
    }
    // Set before the search, so a scene without a GameSound is searched once and not on every
    // frame.
    playedSound_ = true;
    if (auto* sound = GetScene().FindObjectOfType<GameSound>()) {
        sound->PlaySound(sound->soundAchievement_);
    }
}

} // namespace tapquest
