/*
 * Each frame the panel is redrawn from PlayerData, which it reads but does not change. The two
 * buttons check the current level against 0 or the highest level reached and then post
 * LevelChosen, so a new level shows here once PlayerData reports it in a later Update. References
 * that are not set are skipped.
 */
#include "ui/PanelLevelScript.h"

#include "battle/GameSound.h"
#include "core/GameEvents.h"
#include "core/Vocab.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "platform/TweenService.h"
#include "player/PlayerData.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace tapquest {

namespace {

constexpr float PULSE_SCALE = 0.8f;
constexpr float PULSE_SECONDS = 1.0f;

} // namespace

void PanelLevelScript::Start() {
    if (!indicatorLastLevel_) {
        return;
    }
    platform::TweenService& tweens = GetScene().Tweens();
    platform::Transform& marker = indicatorLastLevel_->GetTransform();
    // The marker shrinks to 0.8 and grows back to 1, one second each way. Both ends of the
    // sequence meet at full size, so the reversed YoYo pass joins on without a jump.
    tweens.NewSequence()
        .Append(tweens.Scale(marker, {PULSE_SCALE, PULSE_SCALE}, PULSE_SECONDS))
        .Append(tweens.Scale(marker, {1.0f, 1.0f}, PULSE_SECONDS))
        .SetLoops(-1, platform::LoopType::YoYo);
}

void PanelLevelScript::Update() {
    PlayerData& player = PlayerData::Get();
    if (labelLevel_) {
        labelLevel_->SetText(Vocab::GetString("Level"));
    }
    if (indicatorLastLevel_) {
        indicatorLastLevel_->SetActive(!player.IsAtMaximumReachedLevel());
    }
    if (labelWave_) {
        const std::tuple<bool, int, int> wave{player.IsAtBossLevel(), player.GetCurrentWave(),
                                              player.GetWavesCount()};
        // shownWave_ starts empty and so differs from any tuple, which makes the first frame write
        // the text. Waves count from 0: wave 0 of 10 reads "1/10".
        if (wave != shownWave_) {
            labelWave_->SetText(std::get<0>(wave) ? Vocab::GetString("Boss")
                                                  : std::to_string(std::get<1>(wave) + 1) + "/" +
                                                        std::to_string(std::get<2>(wave)));
            shownWave_ = wave;
        }
    }
}

void PanelLevelScript::OnButtonBackClicked() {
    const int level = PlayerData::Get().GetCurrentGameLevel();
    if (level <= 0) {
        return;
    }
    GoToLevel(level - 1);
}

void PanelLevelScript::OnButtonForwardClicked() {
    PlayerData& player = PlayerData::Get();
    if (player.GetCurrentGameLevel() >= player.GetMaximumReachedLevel()) {
        return;
    }
    GoToLevel(player.GetCurrentGameLevel() + 1);
}

void PanelLevelScript::GoToLevel(int level) {
    GameEvents::Post(GameEvents::LevelChosen{level});
    // The level change stands whatever happens to the click.
    try {
        GameSound* sound = GetScene().FindObjectOfType<GameSound>();
        // A missing GameSound is thrown to the handler below, so it is logged in the same way as a
        // std::exception from playing the sound.
        if (sound == nullptr) {
            throw std::logic_error("no GameSound in the scene");
        }
        sound->PlaySound(sound->soundClick_);
    } catch (const std::exception& error) {
        platform::Log::Error(error.what());
    }
}

} // namespace tapquest
