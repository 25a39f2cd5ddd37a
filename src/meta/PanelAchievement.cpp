/*
 * Ties one achievement's data to a row of widgets and lets the player claim its levels one at a
 * time. Initialize stores the data, rebuilds the icon and fills in the texts, while Update keeps
 * refreshing the button from the same data. A click plays the sound, claims the level and runs
 * Initialize again, so the row moves on to the next level. InitIcon reads achievementData_, which
 * must therefore be set before it is called.
 */
#include "meta/PanelAchievement.h"

#include "battle/GameSound.h"
#include "core/Vocab.h"
#include "economy/PlayerItem.h"
#include "meta/AchievementNumsScript.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "player/AchievementData.h"
#include "player/Currency.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace tapquest {

namespace {

// Badges are tinted dark so that they read as engraved on the row.
constexpr platform::Color BADGE_TINT{0.3f, 0.2f, 0.2f, 1.0f};

// The entry of `list` for `count`, or its last entry when there is none.
template <class T> const T& EntryOrLast(const std::vector<T>& list, int count) {
    // The list must not be empty, since back() has no element to return then; InitIcon checks both
    // lists first. With five entries, count 4 gives the fifth, and 5 or -1 gives the fifth as
    // well.
    return count >= 0 && count < static_cast<int>(list.size())
               ? list[static_cast<std::size_t>(count)]
               : list.back();
}

} // namespace

void PanelAchievement::Start() {
    if (buttonReward_) {
        // The listener holds a Ref instead of a bare pointer, so a click that comes after the
        // panel is gone finds it empty and does nothing.
        buttonReward_->AddListener([self = platform::Ref<PanelAchievement>(this)] {
            if (self) {
                self->OnClickReward();
            }
        });
    }
}

void PanelAchievement::Update() {
    if (buttonReward_ && achievementData_ != nullptr) {
        buttonReward_->interactable = achievementData_->IsReachedNewLevel();
    }
}

void PanelAchievement::Initialize(AchievementData& achievementData) {
    achievementData_ = &achievementData;
    InitIcon();
    textDescription_->SetText(achievementData.GetCurrentLevelDescription());
    if (achievementData.IsFullyCompleted()) {
        platform::Log::Write("Set non interactable");
        // This holds until the next Update, which sets the flag again from IsReachedNewLevel.
        buttonReward_->interactable = false;
        buttonRewardLabel_->SetText(Vocab::GetString(COMPLETED_KEY));
    } else {
        buttonRewardLabel_->SetText(std::to_string(achievementData.GetCurrentLevelReward()));
        buttonRewardIcon_->sprite = Currency::GetCurrencySprite(PlayerItem::CURRENCY_CRYSTALS);
    }
}

void PanelAchievement::InitIcon() {
    const auto* nums = prefabNums_ ? prefabNums_->GetComponent<AchievementNumsScript>() : nullptr;
    if (nums == nullptr || nums->nums_.empty() || nums->medalSprites_.empty()) {
        throw std::logic_error("An achievement row needs its medals and badges");
    }
    platform::GameObject& holder = *icon_->GetGameObject().Parent();
    platform::Scene& scene = holder.GetScene();
    // Initialize runs again after each claim, so the earlier badge has to go first or badges would
    // pile up on the holder.
    if (currentNums_) {
        scene.Destroy(*currentNums_);
    }
    const int level = achievementData_->GetCurrentLevel();
    icon_->sprite = EntryOrLast(nums->medalSprites_, level);

    // The same test by which EntryOrLast falls back to the last badge. With ten badges, level 9
    // shows the tenth at 0.72 and level 10 shows it again at 0.5. The medal list is checked
    // against its own length.
    const bool beyond = level < 0 || level >= static_cast<int>(nums->nums_.size());
    const float scale = beyond ? BADGE_SCALE_BEYOND : BADGE_SCALE;
    platform::GameObject& badge = scene.Instantiate(EntryOrLast(nums->nums_, level), &holder);
    badge.GetTransform().localScale = {scale, scale};
    currentNums_ = badge;

    // The medal grows over each run of three levels and starts small again with the next.
    platform::RectTransform& medal = *icon_->GetGameObject().GetRectTransform();
    // Levels 0, 3 and 6 take the default case, 1 and 4 the raised one, 2 and 5 the largest. A
    // medal 80 units high is raised by 8. Each case sets both scale and position, because the same
    // medal object is reused after a claim and would keep the old values.
    switch (level % 3) {
    case 1:
        medal.localScale = {1.2f, 1.2f};
        medal.anchoredPosition = {0.0f, MEDAL_RAISE * medal.sizeDelta.y};
        break;
    case 2:
        medal.localScale = {1.3f, 1.3f};
        medal.anchoredPosition = {};
        break;
    default:
        medal.localScale = {1.0f, 1.0f};
        medal.anchoredPosition = {};
        break;
    }
    holder.GetTransform().localScale = {ICON_HOLDER_SCALE, ICON_HOLDER_SCALE};

    std::vector<platform::Image*> images;
    badge.GetComponentsInChildren<platform::Image>(images, true);
    for (platform::Image* image : images) {
        image->color = BADGE_TINT;
    }
}

void PanelAchievement::OnClickReward() {
    // Checked again here because the button's flag is only refreshed in Update and may be out of
    // date when the click arrives.
    if (achievementData_ == nullptr || !achievementData_->IsReachedNewLevel()) {
        return;
    }
    PlayAchievementSound();
    // The claim comes before Initialize, which reads the level, description and reward from the
    // data.
    achievementData_->AchieveNewLevel();
    Initialize(*achievementData_);
}

void PanelAchievement::PlayAchievementSound() {
    try {
        GameSound* sound = GetGameObject().GetScene().FindObjectOfType<GameSound>();
        if (sound == nullptr) {
            // Caught just below, so a missing sound player ends as a log entry and OnClickReward
            // still goes on to claim the level.
            throw std::runtime_error("no sound player in the scene");
        }
        sound->PlayAchievementSound();
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("Achievement sound error ") + error.what());
    }
}

} // namespace tapquest
