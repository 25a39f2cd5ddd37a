/*
 * Checks the window that announces a weapon's rank gain: its texts, its optional extra line and
 * its sound. Each test builds the window from its template on the fixture's canvas, then calls
 * Initialize with an item and the ranks gained. The texts are read straight after that call, with
 * no frame in between, while the sound depends on the window being active when a frame runs.
 */
#include "meta/WindowGachaGainScript.h"

#include "content/GachaTemplates.h"
#include "economy/PlayerItem.h"
#include "meta/GachaFixture.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct WindowGachaGainScriptTest : GachaFixture {
    WindowGachaGainScript& MakeWindow() {
        platform::GameObject& window =
            Scene().Instantiate(&GachaTemplates::WindowGachaGain, &Canvas());
        return *window.GetComponent<WindowGachaGainScript>();
    }
};

TEST_F(WindowGachaGainScriptTest, ShowsTheRankBeforeAndAfterThePullAndTheDamageGained) {
    struct Case {
        int rank;
        int plusRank;
        const char* from;
        const char* to;
        const char* bonus;
    };
    // The target rank is the sum of both numbers, and the bonus is 20% per rank gained, whatever
    // the starting rank: 2 plus 3 gives 5, and 3 × 20 gives 60%.
    for (const Case& c : {Case{0, 1, "0", "1", "+20%"}, Case{2, 3, "2", "5", "+60%"},
                          Case{7, 10, "7", "17", "+200%"}}) {
        PlayerItem& item = Weapon(3);
        item.SetRank(c.rank);
        WindowGachaGainScript& gain = MakeWindow();
        gain.Initialize(item, c.plusRank);
        EXPECT_EQ(gain.textRankFrom_->GetText(), c.from);
        EXPECT_EQ(gain.textRankTo_->GetText(), c.to);
        EXPECT_EQ(gain.textBonusDamage_->GetText(), c.bonus);
        // The window only announces: the award raises the rank itself.
        EXPECT_EQ(item.GetRank(), c.rank);
        EXPECT_EQ(gain.playerItem_, &item);
        EXPECT_EQ(gain.plusRank_, c.plusRank);
    }
}

TEST_F(WindowGachaGainScriptTest, TheAdditionalLineShowsOnlyWhenSet) {
    WindowGachaGainScript& plain = MakeWindow();
    plain.Initialize(Weapon(0), 1);
    EXPECT_FALSE(plain.additionalTextFrame_->ActiveSelf());

    WindowGachaGainScript& bonus = MakeWindow();
    bonus.Initialize(Weapon(0), 1);
    bonus.SetAdditionalText("Bonus for clearing level 20 for the first time!");
    ASSERT_TRUE(bonus.additionalTextFrame_->ActiveSelf());
    const auto* label = bonus.additionalTextFrame_->GetComponentInChildren<platform::Text>(true);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "Bonus for clearing level 20 for the first time!");
}

TEST_F(WindowGachaGainScriptTest, AWindowWithoutTheAdditionalLineLogsAndKeepsTheRest) {
    testsupport::LogCapture log;
    WindowGachaGainScript& gain = MakeWindow();
    gain.Initialize(Weapon(1), 2);
    // Emptied after Initialize, so the window lacks just the frame that SetAdditionalText needs.
    // The call has to log and return, leaving the texts already set.
    gain.additionalTextFrame_.Reset();
    EXPECT_NO_THROW(gain.SetAdditionalText("extra"));
    EXPECT_TRUE(log.Contains("SetAdditionalText error"));
    EXPECT_EQ(gain.textRankTo_->GetText(), "2");
}

TEST_F(WindowGachaGainScriptTest, TheResultSoundPlaysOnceWhenTheWindowFirstShows) {
    WindowGachaGainScript& gain = MakeWindow();
    gain.Initialize(Weapon(2), 1);
    // Hidden before its first frame: the window is initialised but not yet shown, and the sound
    // must wait for the showing.
    gain.GetGameObject().SetActive(false);
    Frames(3);
    EXPECT_EQ(ResultSounds(), 0u);
    EXPECT_FALSE(gain.playedSound_);

    gain.GetGameObject().SetActive(true);
    Frame();
    EXPECT_EQ(ResultSounds(), 1u);
    EXPECT_TRUE(gain.playedSound_);
    // A second showing must stay silent, which is why the count is still one after five more
    // frames.
    gain.GetGameObject().SetActive(false);
    Frame();
    gain.GetGameObject().SetActive(true);
    Frames(5);
    EXPECT_EQ(ResultSounds(), 1u);
}

} // namespace
} // namespace tapquest
