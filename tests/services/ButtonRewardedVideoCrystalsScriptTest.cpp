/*
 * A press on the crystals video button is followed here from the confirmation window to the video.
 * Confirming asks for the video, which appears only if one is already loaded; a missing video or
 * an error on the way closes the window and pays nothing.
 */
#include "services/ButtonRewardedVideoCrystalsScript.h"

#include "support/LogCapture.h"
#include "ui/CrystalShopFixture.h"
#include "ui/WindowTextScript.h"

#include <gtest/gtest.h>

namespace tapquest {
namespace {

struct ButtonRewardedVideoCrystalsScriptTest : CrystalShopFixture {
    platform::GameObject& Button() { return Object(CrystalShopTemplates::VIDEO_CRYSTALS_BUTTON); }
    WindowTextScript& Confirmation() {
        // The last child of the canvas is the window on top, so a window must be open when this is
        // called.
        return *WindowCanvas().Children().back()->GetComponent<WindowTextScript>();
    }

    testsupport::LogCapture log;
};

TEST_F(ButtonRewardedVideoCrystalsScriptTest, ShowsItsRewardAndAsksBeforeTheVideo) {
    LoadShop();
    EXPECT_EQ(LabelOf(Button(), "LabelReward"), "+15");
    TapObject(Button());
    ASSERT_EQ(ShownWindows(), std::vector<std::string>{"WindowConfirm"});
    EXPECT_EQ(Confirmation().title_->GetText(), "Video reward");
    EXPECT_EQ(Confirmation().description_->GetText(), "Watch a short video to get 15 crystals?");
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(ButtonRewardedVideoCrystalsScriptTest, ConfirmingWithoutALoadedVideoPaysNothing) {
    LoadShop();
    TapObject(Button());
    TapObject("ButtonConfirm");
    // Long enough for a load and a whole video, so a video that started by itself once loaded
    // would show up in the checks below.
    Play(platform::LocalAdsService::LOAD_SECONDS + platform::LocalAdsService::VIDEO_SECONDS);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(Crystals(), 0.0);
    EXPECT_TRUE(ShownWindows().empty());

    // The video loaded meanwhile; pressing again shows it.
    TapObject(Button());
    TapObject("ButtonConfirm");
    EXPECT_NE(Overlay(), nullptr);
}

TEST_F(ButtonRewardedVideoCrystalsScriptTest, AFailureOnTheAdPathIsLoggedAndChangesNothing) {
    // Without AdsRewarded in the scene the show call throws. The error must end as a log line,
    // with the confirmation window closed all the same.
    LoadShop(/*withAds=*/false);
    TapObject(Button());
    TapObject("ButtonConfirm");
    Frame();
    EXPECT_TRUE(log.Contains("Error: WebApi: the game scene has no AdsRewarded"));
    EXPECT_TRUE(ShownWindows().empty());
    EXPECT_EQ(Crystals(), 0.0);
}

} // namespace
} // namespace tapquest
