#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
} // namespace platform

namespace tapquest {

class AchievementData;

// One row of the achievements window: the medal and level badge of the claimed levels, the
// description of the next level (or the last one), and the button that claims it for its
// crystals. The button is enabled exactly while the next level's target is met.
class PanelAchievement : public platform::Component {
public:
    // The medal stands at this height, above its badge, on the first of every three levels.
    static constexpr float MEDAL_RAISE = 0.1f;
    static constexpr float BADGE_SCALE = 0.72f;
    // A badge that stands in for a count beyond the last one is drawn smaller.
    static constexpr float BADGE_SCALE_BEYOND = 0.5f;
    static constexpr float ICON_HOLDER_SCALE = 0.75f;
    // The finished row's button label: "completed" in English, translated like every other text.
    static constexpr const char* COMPLETED_KEY = "AchievementCompleted";

    // Binds the claim button to OnClickReward.
    void Start() override;
    // Enables the claim button exactly while a new level can be claimed.
    void Update() override;

    // Shows `achievementData` (kept for the window's life): medal, badge, description, and
    // the reward on the button, or "completed" on a disabled button once all levels are
    // claimed.
    void Initialize(AchievementData& achievementData);
    // Puts up the medal and a fresh badge for the claimed levels.
    void InitIcon();
    // The claim button's action: when a new level can be claimed, plays the achievement sound,
    // claims it and shows the row again; otherwise nothing happens.
    void OnClickReward();

    AchievementData* GetAchievementData() const { return achievementData_; }
    // The badge now shown, or null before the first Initialize.
    platform::GameObject* GetCurrentNums() const { return currentNums_.Get(); }

    // Set by the row's template.
    platform::Ref<platform::Button> buttonReward_;
    platform::Ref<platform::Text> textDescription_;
    platform::Ref<platform::Text> buttonRewardLabel_;
    platform::Ref<platform::Image> buttonRewardIcon_;
    platform::Ref<platform::Image> icon_;
    // The object carrying the AchievementNumsScript with the medals and badges.
    platform::Ref<platform::GameObject> prefabNums_;

private:
    void PlayAchievementSound();

    AchievementData* achievementData_ = nullptr;
    platform::Ref<platform::GameObject> currentNums_;
};

} // namespace tapquest
