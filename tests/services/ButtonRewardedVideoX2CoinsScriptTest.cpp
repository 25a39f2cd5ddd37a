/*
 * These tests cover the button that offers double coins for a video, in its two looks: idle, with
 * the button enabled and an empty timer, and running, with the button locked and a countdown. The
 * look follows the bonus held by PlayerData, whether a watched video or a direct call started it.
 * The countdown depends on the wall clock, which the tests move by hand, and then they play a
 * little over a second so the game reads it again.
 */
#include "services/ButtonRewardedVideoX2CoinsScript.h"

#include "support/LogCapture.h"
#include "ui/CrystalShopFixture.h"
#include "ui/WindowTextScript.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct ButtonRewardedVideoX2CoinsScriptTest : CrystalShopFixture {
    platform::GameObject& Button() { return Object(CrystalShopTemplates::VIDEO_X2_COINS_BUTTON); }
    std::string Caption() { return LabelOf(Button(), "LabelReward"); }
    std::string Timer() { return LabelOf(Button(), "LabelTimer"); }
    bool Interactable() {
        return ButtonOf(CrystalShopTemplates::VIDEO_X2_COINS_BUTTON).interactable;
    }
    std::string Text(const char* part) {
        auto* window = WindowCanvas().Children().back()->GetComponent<WindowTextScript>();
        // Only the exact word "title" selects the title; any other text gives the description.
        return (std::string(part) == "title" ? window->title_ : window->description_)->GetText();
    }

    testsupport::LogCapture log;
};

TEST_F(ButtonRewardedVideoX2CoinsScriptTest, AFreshGameOffersTheVideo) {
    LoadShop();
    EXPECT_TRUE(Interactable());
    EXPECT_EQ(Caption(), "x2");
    EXPECT_EQ(Timer(), "");
}

TEST_F(ButtonRewardedVideoX2CoinsScriptTest, APressAsksForConfirmationAndCancelShowsNoVideo) {
    LoadShop();
    // A video is ready before the press, so its absence after the cancel is due to the cancel and
    // not to a missing ad.
    Play(platform::LocalAdsService::LOAD_SECONDS + FRAME);
    TapObject(Button());
    ASSERT_EQ(ShownWindows(), std::vector<std::string>{"WindowConfirm"});
    EXPECT_EQ(Text("title"), "Video reward");
    EXPECT_EQ(Text("description"),
              "Watch a short video to double all the coins you collect for 10 minutes?");
    TapObject("ButtonCancel");
    Frame();
    EXPECT_TRUE(ShownWindows().empty());
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(ButtonRewardedVideoX2CoinsScriptTest, ConfirmingShowsTheVideoThatStartsTheBonus) {
    LoadShop();
    Play(platform::LocalAdsService::LOAD_SECONDS + FRAME);
    TapObject(Button());
    TapObject("ButtonConfirm");
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_FALSE(PlayerData::Get().IsX2CoinsRewardedVideoActive()) << "paid only when watched";
    // The video time plus a frame brings the reward, and the frame after it lets the button take
    // on its locked look.
    Play(platform::LocalAdsService::VIDEO_SECONDS + FRAME);
    Frame();
    EXPECT_TRUE(PlayerData::Get().IsX2CoinsRewardedVideoActive());
    EXPECT_FALSE(Interactable());
    EXPECT_EQ(ShownWindows(), std::vector<std::string>{"WindowText"});
}

TEST_F(ButtonRewardedVideoX2CoinsScriptTest, WhileTheBonusRunsTheButtonIsLockedAndCountsDown) {
    LoadShop();
    PlayerData::Get().ActivateX2CoinsForRewardedVideo();
    Frame();
    EXPECT_FALSE(Interactable());
    EXPECT_EQ(Timer(), "10:00");
    EXPECT_EQ(Caption(), "x2");

    // The game reads the wall clock afresh once a second of play.
    engine.Wall().Move(61.0);
    Play(1.1);
    EXPECT_EQ(Timer(), "08:59");
    TapObject(Button());
    EXPECT_TRUE(ShownWindows().empty()) << "a locked button opens nothing";
    // The lock belongs to the double coins button alone; the crystals video stays on offer.
    EXPECT_TRUE(ButtonOf(CrystalShopTemplates::VIDEO_CRYSTALS_BUTTON).interactable);

    // Together with the earlier 61 seconds this makes 601, one past the end of the bonus.
    engine.Wall().Move(540.0);
    Play(1.1);
    EXPECT_TRUE(Interactable());
    EXPECT_EQ(Timer(), "");
    EXPECT_EQ(Caption(), "x2");
}

TEST_F(ButtonRewardedVideoX2CoinsScriptTest, AGameStartedWhileTheBonusRunsKeepsTheCaption) {
    // The bonus starts before the shop exists, so the button meets it on its first frame and has
    // no idle look to take the caption from.
    PlayerData::Get().ActivateX2CoinsForRewardedVideo();
    LoadShop();
    Frame();
    EXPECT_FALSE(Interactable());
    EXPECT_EQ(Caption(), "x2");
    EXPECT_EQ(Timer(), "10:00");
}

TEST_F(ButtonRewardedVideoX2CoinsScriptTest, TheIdleLookIsAppliedOncePerChange) {
    LoadShop();
    // Whatever changes the look in between stays until the bonus runs again.
    Object("LabelTimer").GetComponent<platform::Text>()->SetText("changed");
    Frame();
    EXPECT_EQ(Timer(), "changed");
    PlayerData::Get().ActivateX2CoinsForRewardedVideo();
    Frame();
    // One second past the 600 of the bonus. The change from running back to idle writes the empty
    // timer, which replaces the marker.
    engine.Wall().Move(601.0);
    Play(1.1);
    EXPECT_EQ(Timer(), "");
}

TEST_F(ButtonRewardedVideoX2CoinsScriptTest, AFailureOnTheAdPathIsLoggedAndChangesNothing) {
    LoadShop(/*withAds=*/false);
    TapObject(Button());
    TapObject("ButtonConfirm");
    Frame();
    EXPECT_TRUE(log.Contains("Error: WebApi: the game scene has no AdsRewarded"));
    EXPECT_TRUE(ShownWindows().empty());
    EXPECT_TRUE(Interactable());
}

} // namespace
} // namespace tapquest
