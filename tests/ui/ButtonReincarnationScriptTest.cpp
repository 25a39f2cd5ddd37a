/*
 * Checks which window the reincarnation button opens and what confirming it pays and resets.
 * Levels are stored from 0 and shown from 1, so stored level 100 is the level 101 that the texts
 * speak of.
 */
#include "ui/ButtonReincarnationScript.h"

#include "core/Vocab.h"
#include "game/GameSceneFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tapquest {
namespace {

// The reincarnation button of the game screen and the windows it opens.
struct ButtonReincarnationScriptTest : GameSceneFixture {
    // A run that got to `maximum` and stands on `current`.
    void Reach(int maximum, int current) {
        // The order matters: the first call raises the maximum and the second steps back without
        // lowering it. Swapped, the player would end on the maximum.
        Player().SetCurrentGameLevel(maximum);
        Player().SetCurrentGameLevel(current);
        Frame();
    }
    void OpenReincarnation() {
        TapObject("ButtonReincarnation");
        Frame();
    }
};

TEST_F(ButtonReincarnationScriptTest, Below101TheWindowOnlySaysWhatReincarnationNeeds) {
    LoadGame();
    Reach(99, 99);
    OpenReincarnation();
    ASSERT_EQ(Windows(), std::vector<std::string>{"WindowText"});
    EXPECT_EQ(WindowLabel("WindowText", "Title"), "Reincarnation");
    EXPECT_EQ(WindowLabel("WindowText", "Description"),
              "Reincarnation becomes available once you reach level 101.");
}

TEST_F(ButtonReincarnationScriptTest, From101TheConfirmWindowOffersTheSoulsAndConfirmingPaysThem) {
    struct Case {
        int current;
        const char* souls;
    };
    // Stepped back to the first level, the player is offered no souls, not 97.
    for (const Case& c : {Case{100, "3"}, Case{150, "53"}, Case{0, "0"}}) {
        Relaunch();
        // The maximum is at least 100 even when the current level is 0, so the confirm window must
        // depend on the maximum.
        Reach(std::max(c.current, 100), c.current);
        OpenReincarnation();
        ASSERT_EQ(Windows(), std::vector<std::string>{"WindowConfirm"}) << c.current;
        EXPECT_NE(WindowLabel("WindowConfirm", "Description")
                      .find("gain " + std::string(c.souls) + " souls"),
                  std::string::npos)
            << c.current;
        const double soulsBefore = Player().GetCurrency(PlayerItem::CURRENCY_SOULS);

        TapObject("ButtonConfirm");
        Frames(2);
        EXPECT_TRUE(Windows().empty()) << c.current;
        // Only the gain is compared, so souls held before the confirmation do not matter.
        EXPECT_EQ(Player().GetCurrency(PlayerItem::CURRENCY_SOULS) - soulsBefore,
                  std::stod(c.souls))
            << c.current;
        EXPECT_EQ(Player().GetMaximumReachedLevel(), 0) << c.current;
        EXPECT_EQ(LabelText("TextLevelNum"), "1") << c.current;
    }
}

} // namespace
} // namespace tapquest
