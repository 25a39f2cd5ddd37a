#include "ui/WindowReward.h"

#include "platform/AudioDevice.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "player/Currency.h"
#include "player/Tools.h"
#include "player/Vocab.h"
#include "ui/WindowScript.h"

#include <exception>
#include <stdexcept>

namespace tapquest {

void WindowReward::Initialize(const std::string& description, int currency, double value,
                              bool disableAd) {
    if (disableAd) {
        try {
            auto* window = GetGameObject().GetComponent<WindowScript>();
            if (window == nullptr) {
                throw std::logic_error("the reward window has no WindowScript");
            }
            window->DisableAdOnClose();
        } catch (const std::exception& error) {
            platform::Log::Write(std::string("Disable ad error ") + error.what());
        }
    }
    if (_LabelButtonClose) {
        _LabelButtonClose->SetText(Vocab::GetString("Great"));
    }
    if (_LabelReward) {
        _LabelReward->SetText(Vocab::GetString("Reward"));
    }
    if (_LabelGold) {
        _LabelGold->SetText(Tools::NumberToString(value));
    }
    if (_ImageCurrency) {
        _ImageCurrency->sprite = Currency::GetCurrencySprite(currency);
    }
    if (_LabelDescription) {
        _LabelDescription->SetText(description);
    }
    if (_SoundReward) {
        _RewardSource = GetScene().GetEngine().Audio().CreateSource();
        _RewardSource->PlayOneShot(*_SoundReward, 1.0f);
    }
}

} // namespace tapquest
