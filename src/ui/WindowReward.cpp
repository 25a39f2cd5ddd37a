/*
 * Fills in a reward window's texts and currency picture, plays its sound and, on request, turns
 * off the ad at closing. Each scene reference is tested first, so a template may leave any of them
 * out.
 */
#include "ui/WindowReward.h"

#include "core/Tools.h"
#include "core/Vocab.h"
#include "platform/AudioDevice.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "player/Currency.h"
#include "ui/WindowScript.h"

#include <exception>
#include <stdexcept>

namespace tapquest {

void WindowReward::Initialize(const std::string& description, int currency, double value,
                              bool disableAd) {
    if (disableAd) {
        try {
            auto* window = GetGameObject().GetComponent<WindowScript>();
            // The exception is thrown and caught in this same block: a window without a
            // WindowScript gets a log entry, and its contents are still filled in.
            if (window == nullptr) {
                throw std::logic_error("the reward window has no WindowScript");
            }
            window->DisableAdOnClose();
        } catch (const std::exception& error) {
            platform::Log::Error(std::string("Disable ad error ") + error.what());
        }
    }
    if (labelButtonClose_) {
        labelButtonClose_->SetText(Vocab::GetString("Great"));
    }
    if (labelReward_) {
        labelReward_->SetText(Vocab::GetString("Reward"));
    }
    if (labelGold_) {
        labelGold_->SetText(Tools::NumberToString(value));
    }
    if (imageCurrency_) {
        imageCurrency_->sprite = Currency::GetCurrencySprite(currency);
    }
    if (labelDescription_) {
        labelDescription_->SetText(description);
    }
    if (soundReward_) {
        // The source is kept in a member because a local one would be destroyed on return, right
        // after the sound was started.
        rewardSource_ = GetScene().GetEngine().Audio().CreateSource();
        rewardSource_->PlayOneShot(*soundReward_, 1.0f);
    }
}

} // namespace tapquest
