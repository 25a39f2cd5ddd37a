/*
 * Opens the achievements window in the full game and checks its rows: their texts, claim buttons,
 * medals and number badges. Player progress is set before the game loads, and the window is then
 * opened through its real button. Claims go through screen taps, so the button's state and the
 * reward window on top take part as they do in play. Some tests reach into a row and set it up
 * again, to check that repeated setup replaces what was shown before. Achievement ids count from
 * 1, while the player's data is indexed from 0.
 */
#include "meta/WindowAchievementsScript.h"

#include "content/AchievementTemplates.h"
#include "content/SoundClips.h"
#include "core/Vocab.h"
#include "economy/PlayerItem.h"
#include "game/GameSceneFixture.h"
#include "meta/AchievementNumsScript.h"
#include "meta/PanelAchievement.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "player/AchievementProccessor.h"
#include "ui/WindowGui.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tapquest {
namespace {

// Claims are paid in this currency, and the tests read the balance through it.
constexpr int CRYSTALS = PlayerItem::CURRENCY_CRYSTALS;

// The whole game with the achievements window opened from its main-screen button.
struct WindowAchievementsScriptTest : GameSceneFixture {
    // The extra frame lets the window's rows be set up and laid out before a test reads them.
    void OpenWindow() {
        TapObject(AchievementTemplates::BUTTON);
        Frame();
    }
    // Rows come in child order, which the first test shows to be the order of their ids. The
    // window must be open.
    std::vector<PanelAchievement*> Rows() {
        std::vector<PanelAchievement*> rows;
        Object(AchievementTemplates::WINDOW).GetComponentsInChildren(rows);
        return rows;
    }
    // Turns an id into an index: id 1 is row 0. An id outside the list throws instead of reading
    // past the end.
    PanelAchievement& Row(int id) { return *Rows().at(static_cast<std::size_t>(id - 1)); }
    platform::Button& Claim(int id) { return *Row(id).buttonReward_; }
    // Taps the place on the screen rather than calling the handler, so a disabled or covered
    // button does not react.
    void TapClaim(int id) {
        Tap(Claim(id).GetGameObject().GetRectTransform()->ScreenRect().Center());
    }
    // Counts how often the claim sound was played, which should match the number of paid claims.
    std::size_t ClaimSounds() const {
        return audio->OneShots(std::string(SoundClips::Achievement)).size();
    }
};

TEST_F(WindowAchievementsScriptTest, AFreshPlayerSeesElevenFirstLevelsOfFiveCrystalsAllDisabled) {
    LoadGame();
    OpenWindow();
    EXPECT_EQ(Windows(), std::vector<std::string>{AchievementTemplates::WINDOW});
    const std::vector<PanelAchievement*> rows = Rows();
    ASSERT_EQ(rows.size(), 11u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const AchievementData& data = *rows[i]->GetAchievementData();
        // Later tests rely on this order when they pick a row by its id.
        EXPECT_EQ(data.GetId(), static_cast<int>(i) + 1);
        EXPECT_EQ(rows[i]->buttonRewardLabel_->GetText(), "5") << i;
        // Level index 0 is the first level, because nothing has been claimed yet.
        EXPECT_EQ(rows[i]->textDescription_->GetText(), data.GetDescription(0)) << i;
        EXPECT_FALSE(rows[i]->buttonReward_->interactable) << i;
        EXPECT_EQ(rows[i]->buttonRewardIcon_->sprite->name, "Crystal");
        EXPECT_EQ(rows[i]->icon_->sprite->name, "AchievementMedal0");
    }
    EXPECT_EQ(rows[0]->textDescription_->GetText(), "Defeat 100 enemies");
}

TEST_F(WindowAchievementsScriptTest, RowsStackDownTheListInsideTheFrameWithoutOverlapping) {
    LoadGame();
    OpenWindow();
    const platform::GameObject& window = Object(AchievementTemplates::WINDOW);
    const platform::Rect frame = window.FindChild("Frame")->GetRectTransform()->ScreenRect();
    const std::vector<PanelAchievement*> rows = Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const platform::Rect rect = rows[i]->GetGameObject().GetRectTransform()->ScreenRect();
        // The whole rectangle has to fit, so both the near and the far edge are compared on each
        // axis.
        EXPECT_GE(rect.x, frame.x) << i;
        EXPECT_LE(rect.x + rect.width, frame.x + frame.width) << i;
        EXPECT_GE(rect.y, frame.y) << i;
        EXPECT_LE(rect.y + rect.height, frame.y + frame.height) << i;
        if (i > 0) {
            // The next in table order lies lower on the screen, clear of the one before.
            const platform::Rect above =
                rows[i - 1]->GetGameObject().GetRectTransform()->ScreenRect();
            // Screen y grows downwards, so a row starts at or below the bottom edge of the one
            // before; touching edges are allowed.
            EXPECT_GE(rect.y, above.y + above.height) << i;
        }
    }
}

TEST_F(WindowAchievementsScriptTest, ThreeMetLevelsAreClaimedWithThreePresses) {
    // A thousand defeated enemies meet the first three levels at once, but the fourth asks for
    // 5000.
    Player().SetPlayerStat("stat_destroyed_enemies", 1000.0);
    LoadGame();
    OpenWindow();
    for (int press = 0; press < 3; ++press) {
        // The button must be active again after each claim while a met level remains. A press
        // claims one level only.
        ASSERT_TRUE(Claim(1).interactable) << press;
        TapClaim(1);
        Frame();
        EXPECT_EQ(Windows(),
                  (std::vector<std::string>{AchievementTemplates::WINDOW, "WindowReward"}));
        // The reward window lies over the list and has to be closed before the next tap can reach
        // the row.
        TapObject("ButtonClose");
        Frame();
    }
    // The first level pays 5, so the second and third together bring the other 25.
    EXPECT_EQ(Player().GetCurrency(CRYSTALS), 30.0);
    EXPECT_EQ(ClaimSounds(), 3u);
    // Three claims are stored as reached level 3. The default of -1 would show that nothing was
    // saved.
    EXPECT_EQ(store.GetInt("achiev_reached_level1", -1), 3);
    EXPECT_FALSE(Claim(1).interactable);
    EXPECT_EQ(Row(1).textDescription_->GetText(), "Defeat 5000 enemies");
    EXPECT_EQ(Row(1).buttonRewardLabel_->GetText(), "25");
    EXPECT_EQ(Row(1).icon_->sprite->name, "AchievementMedal3");
    // A press on a button whose level is not met changes nothing.
    Row(1).OnClickReward();
    // The handler was called directly, past the disabled button, so this holds only because the
    // row checks the level itself.
    EXPECT_EQ(Player().GetCurrency(CRYSTALS), 30.0);
}

TEST_F(WindowAchievementsScriptTest, TheMedalAndBadgeFollowTheClaimedLevels) {
    // Index 0 here and `Row(1)` below are the same achievement.
    Player().Achievements().GetAchievementData(0).SetReachedLevel(4);
    LoadGame();
    OpenWindow();
    PanelAchievement& row = Row(1);
    EXPECT_EQ(row.icon_->sprite->name, "AchievementMedal4");
    const platform::RectTransform& medal = *row.icon_->GetGameObject().GetRectTransform();
    // Medal size varies within each run of three levels: level 4 is the middle of 3, 4, 5 and gets
    // 1.2, while level 8 ends 6, 7, 8 and gets 1.3 in the next test.
    EXPECT_EQ(medal.localScale.x, 1.2f);
    EXPECT_FLOAT_EQ(medal.anchoredPosition.y, 0.1f * medal.sizeDelta.y);
    EXPECT_EQ(row.icon_->GetGameObject().Parent()->GetTransform().localScale.x, 0.75f);
    platform::GameObject& badge = *row.GetCurrentNums();
    EXPECT_EQ(badge.Name(), "AchievementNum4");
    // Badge and medal share a parent, so the badge does not take on the medal's own scale.
    EXPECT_EQ(badge.Parent(), row.icon_->GetGameObject().Parent());
    EXPECT_EQ(badge.GetTransform().localScale.x, 0.72f);
    EXPECT_EQ(badge.GetComponentInChildren<platform::Text>()->GetText(), "4");
    const platform::Image& plate = *badge.GetComponent<platform::Image>();
    EXPECT_EQ(plate.color.r, 0.3f);
    EXPECT_EQ(plate.color.g, 0.2f);
    // Showing the row again replaces the badge instead of adding one.
    row.InitIcon();
    // A frame passes before counting, so that a replaced badge has time to leave the parent.
    Frame();
    std::size_t badges = 0;
    for (const platform::GameObject* child : row.icon_->GetGameObject().Parent()->Children()) {
        // `rfind` with position 0 tests for a prefix. The level number at the end of the name does
        // not matter, so an old badge of another level would be counted too.
        badges += child->Name().rfind("AchievementNum", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(badges, 1u);
}

TEST_F(WindowAchievementsScriptTest,
       ACompletedRowShowsItsLastLevelAndTheLastPicturesBeyondTheirEnds) {
    // Level 8 is the last one of this achievement, so there is no next level to describe or claim.
    Player().Achievements().GetAchievementData(2).SetReachedLevel(8);
    LoadGame();
    OpenWindow();
    PanelAchievement& row = Row(3);
    // Fewer pictures than claimed levels: the last ones stand in.
    auto& nums = *row.prefabNums_->GetComponent<AchievementNumsScript>();
    // Six entries leave indices 0 to 5. Level 8 lies beyond them and falls back to 5, for badge
    // and medal alike.
    nums.nums_.resize(6);
    nums.medalSprites_.resize(6);
    std::vector<std::string> lines;
    // The listener writes into a local list, so it is removed right after the one call whose
    // output is wanted.
    const int subscription =
        platform::Log::Subscribe([&lines](const std::string& line) { lines.push_back(line); });
    row.Initialize(*row.GetAchievementData());
    platform::Log::Unsubscribe(subscription);
    Frame();

    EXPECT_EQ(row.textDescription_->GetText(), "Collect 1E+100 coins");
    EXPECT_EQ(row.buttonRewardLabel_->GetText(), "completed");
    EXPECT_FALSE(row.buttonReward_->interactable);
    // A Russian player reads it in Russian.
    Vocab::SetLang(Vocab::RUSSIAN);
    // The words are loaded after the language is chosen, and the row has to be initialized again
    // because it writes its label only then.
    Vocab::Load();
    row.Initialize(*row.GetAchievementData());
    EXPECT_EQ(row.buttonRewardLabel_->GetText(), "выполнено");
    // The vocabulary is shared by the whole program, so English is restored for whatever runs
    // next.
    Vocab::SetLang(Vocab::ENGLISH);
    Vocab::Load();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Set non interactable"), lines.end());
    EXPECT_EQ(row.icon_->sprite->name, "AchievementMedal5");
    EXPECT_EQ(row.GetCurrentNums()->Name(), "AchievementNum5");
    EXPECT_EQ(row.GetCurrentNums()->GetTransform().localScale.x, 0.5f);
    // 8 claimed levels: the largest medal of its run of three.
    EXPECT_EQ(row.icon_->GetGameObject().GetRectTransform()->localScale.x, 1.3f);
}

} // namespace
} // namespace tapquest
