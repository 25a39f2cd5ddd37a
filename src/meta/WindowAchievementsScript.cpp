/*
 * Fills the achievements list by creating a row from the template for each achievement, handing it
 * its data and placing it by its index. Positions are computed once, and rows already in the list
 * are not removed, so it is meant to run once per window.
 */
#include "meta/WindowAchievementsScript.h"

#include "meta/PanelAchievement.h"
#include "platform/GameObject.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "player/AchievementProccessor.h"
#include "player/PlayerData.h"

#include <stdexcept>

namespace tapquest {

void WindowAchievementsScript::Initialize() {
    if (!panelAchievements_ || panelAchievements_->Parent() == nullptr || !panelAchievement_) {
        throw std::logic_error("The achievements window needs its list and its row template");
    }
    AchievementProccessor& processor = PlayerData::Get().Achievements();
    const float listHeight = panelAchievements_->Parent()->GetRectTransform()->Size().y;
    platform::Scene& scene = GetGameObject().GetScene();
    for (int i = 0; i < processor.GetAchievementsCount(); ++i) {
        platform::GameObject& row = scene.Instantiate(panelAchievement_, panelAchievements_.Get());
        auto* panel = row.GetComponent<PanelAchievement>();
        if (panel == nullptr) {
            throw std::logic_error("An achievement row's template has no PanelAchievement");
        }
        panel->Initialize(processor.GetAchievementData(i));
        platform::RectTransform& rect = *row.GetRectTransform();
        const float rowHeight = rect.Size().y;
        // Counts down from half the list's height to the middle of the row. With a list 600 high
        // and rows 100 high, row 0 lies at 249.75 and row 1 at 149.25.
        rect.anchoredPosition = {ROW_X, listHeight * 0.5f -
                                            (static_cast<float>(i) + 0.5f) * ROW_STEP * rowHeight};
    }
}

} // namespace tapquest
