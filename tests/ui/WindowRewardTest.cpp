/*
 * Checks the reward window: its captions, the amount and currency picture, the switch for the
 * advert on closing, and its sound. Most tests open the window through WindowGui, while two put a
 * WindowReward on a bare object and call Initialize themselves, to control which parts are
 * present. The fixture loads the scene before each test.
 */
#include "ui/WindowReward.h"

#include "economy/PlayerItem.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "support/LogCapture.h"
#include "ui/UiFixture.h"
#include "ui/WindowScript.h"

#include <gtest/gtest.h>
#include <string>

namespace tapquest {
namespace {

struct WindowRewardTest : UiFixture {
    WindowRewardTest() { Load(); }
};

TEST_F(WindowRewardTest, ShowsTheRewardWithItsCurrencyPicture) {
    struct Case {
        int currency;
        double value;
        const char* sprite;
        const char* amount;
    };
    // One case per currency. The amounts also cover both forms of the number text: 250000 is
    // shortened to 250k, while 15 and 3 stay as they are.
    for (const Case& c : {Case{PlayerItem::CURRENCY_COINS, 250000.0, "Coin", "250k"},
                          Case{PlayerItem::CURRENCY_CRYSTALS, 15.0, "Crystal", "15"},
                          Case{PlayerItem::CURRENCY_SOULS, 3.0, "Soul", "3"}}) {
        platform::GameObject& window =
            WindowGui::Get().CreateWindowReward("For the boss", c.currency, c.value);
        const WindowReward& reward = *window.GetComponent<WindowReward>();
        EXPECT_EQ(reward.labelReward_->GetText(), "Reward");
        EXPECT_EQ(reward.labelButtonClose_->GetText(), "Great!");
        EXPECT_EQ(reward.labelDescription_->GetText(), "For the boss");
        EXPECT_EQ(reward.labelGold_->GetText(), c.amount);
        // The sprite is optional and is dereferenced on the next line, so the test must stop here
        // when it is empty.
        ASSERT_TRUE(reward.imageCurrency_->sprite.has_value());
        EXPECT_EQ(reward.imageCurrency_->sprite->name, c.sprite);
    }
}

TEST_F(WindowRewardTest, OnlyRewardsOpenedWithoutAdSkipTheInterstitial) {
    platform::GameObject& plain = WindowGui::Get().CreateWindowReward("", 0, 1.0);
    platform::GameObject& paid = WindowGui::Get().CreateWindowReward("", 1, 1.0, true);
    // The last argument of the second call turns the advert off. The first call leaves it out,
    // which keeps the flag on the window's WindowScript set.
    EXPECT_TRUE(plain.GetComponent<WindowScript>()->showAdOnClose_);
    EXPECT_FALSE(paid.GetComponent<WindowScript>()->showAdOnClose_);
}

TEST_F(WindowRewardTest, AFailedAdSwitchIsLoggedAndTheLabelsAreStillFilledIn) {
    // A reward window built without the shared window behaviour.
    platform::GameObject& bare = Scene().CreateInterfaceObject("Bare", &WindowCanvas());
    auto& reward = bare.AddComponent<WindowReward>();
    // Only the amount label is attached. Initialize has to get past the other labels, which
    // nothing here sets, and past the failed advert switch, and still write the amount.
    reward.labelGold_ = bare.AddComponent<platform::Text>();
    testsupport::LogCapture log;
    reward.Initialize("", PlayerItem::CURRENCY_COINS, 42.0, true);
    // The whole list is compared, so one message and nothing else may be logged during Initialize.
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"Disable ad error the reward window has no WindowScript"});
    EXPECT_EQ(reward.labelGold_->GetText(), "42");
}

TEST_F(WindowRewardTest, TheRewardSoundPlaysOnTheWindowsOwnVoiceWhateverTheVolume) {
    // Switches the sound player's volume off first, so that the full volume of 1 expected below
    // cannot have come from the player.
    sound->SwitchVolume();
    platform::GameObject& bare = Scene().CreateInterfaceObject("Bare", &WindowCanvas());
    auto& reward = bare.AddComponent<WindowReward>();
    reward.soundReward_ = platform::AudioClip{std::string(SoundClips::Achievement)};
    reward.Initialize("", PlayerItem::CURRENCY_COINS, 1.0, false);
    const auto played = audio->OneShots(std::string(SoundClips::Achievement));
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].value, 1.0f);
    // The highest voice number is the one most recently made, which here is the one that came with
    // the reward window.
    EXPECT_EQ(played[0].voice, audio->voices - 1) << "a voice of its own, not the sound player's";
}

TEST_F(WindowRewardTest, AnUnknownCurrencyShowsNoPicture) {
    // No currency has the number 7. The window must still open, with its picture left empty.
    platform::GameObject& window = WindowGui::Get().CreateWindowReward("", 7, 1.0);
    EXPECT_FALSE(window.GetComponent<WindowReward>()->imageCurrency_->sprite.has_value());
}

} // namespace
} // namespace tapquest
