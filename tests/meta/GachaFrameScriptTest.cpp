/*
 * Checks that a gacha frame shows the one picture belonging to its item, lights it up from black
 * and scatters stars when it appears. The tests first call InitializePlayerItem, which picks the
 * picture, and then ShowAppearAnimation, whose effect on the colour is carried on by the frames
 * that follow. The frames are built from the real template under the fixture's window canvas.
 */
#include "meta/GachaFrameScript.h"

#include "content/GachaTemplates.h"
#include "economy/PlayerItem.h"
#include "meta/GachaFixture.h"
#include "meta/StarParticleScript.h"
#include "meta/WindowGachaGainScript.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "ui/ItemPictures.h"

#include <gtest/gtest.h>
#include <vector>

namespace tapquest {
namespace {

struct GachaFrameScriptTest : GachaFixture {
    GachaFrameScript& MakeFrame() {
        return *Scene()
                    .Instantiate(&GachaTemplates::GachaFrame, &Canvas())
                    .GetComponent<GachaFrameScript>();
    }
    // Gathers the pictures that are switched on, so that a test notices a wrong one, a second one
    // or none.
    static std::vector<platform::GameObject*> Shown(const GachaFrameScript& frame) {
        std::vector<platform::GameObject*> shown;
        for (const auto& picture : frame.gachaImages_) {
            if (picture->ActiveSelf()) {
                shown.push_back(picture.Get());
            }
        }
        return shown;
    }
    static platform::Image& PictureImage(const GachaFrameScript& frame) {
        return *frame.gachaObject_->GetComponent<platform::Image>();
    }
};

TEST_F(GachaFrameScriptTest, ShowsOnlyTheItemsOwnPictureWithTheShimmer) {
    const std::size_t weapons = PlayerData::Get().GetWeaponItems().size();
    // Makes sure that the indices below, 13 among them, are valid: the first, the second, one in
    // the middle and the last.
    ASSERT_EQ(weapons, 25u);
    for (std::size_t k : {std::size_t{0}, std::size_t{1}, std::size_t{13}, weapons - 1}) {
        // A new frame for each item, so that no picture chosen earlier is still on.
        GachaFrameScript& frame = MakeFrame();
        frame.InitializePlayerItem(Weapon(k));
        const std::vector<platform::GameObject*> shown = Shown(frame);
        ASSERT_EQ(shown.size(), 1u) << k;
        EXPECT_EQ(frame.gachaObject_.Get(), shown.front()) << k;
        const platform::Image& image = PictureImage(frame);
        EXPECT_EQ(image.sprite, ItemPictures::GetSprite(Weapon(k))) << k;
        ASSERT_NE(image.material, nullptr);
        EXPECT_EQ(image.material->Effect(), "shimmer");
    }
}

TEST_F(GachaFrameScriptTest, AnItemWithoutAPictureHidesThemAllAndTheWindowStillShowsTheRanks) {
    PlayerItem* crystalItem = PlayerData::Get().GetSupportItems().front();
    crystalItem->SetRank(4);
    platform::GameObject& window = Scene().Instantiate(&GachaTemplates::WindowGachaGain, &Canvas());
    auto& gain = *window.GetComponent<WindowGachaGainScript>();
    // The item's rank of 4 is the starting point and 2 the gain, so the window shows 4 and 6.
    gain.Initialize(*crystalItem, 2);
    const auto& frame = *gain.gachaFrame_->GetComponent<GachaFrameScript>();
    EXPECT_TRUE(Shown(frame).empty());
    // The reference is left empty and does not point to a hidden picture.
    EXPECT_FALSE(frame.gachaObject_);
    EXPECT_EQ(gain.textRankFrom_->GetText(), "4");
    EXPECT_EQ(gain.textRankTo_->GetText(), "6");
    // Later frames must also cope with having no picture to colour.
    Frames(2);
}

TEST_F(GachaFrameScriptTest, ThePictureLightsUpFromBlackInHalfASecondAndShimmers) {
    GachaFrameScript& frame = MakeFrame();
    frame.InitializePlayerItem(Weapon(5));
    frame.ShowAppearAnimation();
    EXPECT_FLOAT_EQ(frame.colorDt_, 0.0f);

    Frame();
    const platform::Image& image = PictureImage(frame);
    // Brightness grows by 2 per second: 2/60 after one frame, 0.5 after 15 and 1.0 after 30.
    EXPECT_NEAR(image.color.r, 2.0f / 60.0f, 1e-4f);
    EXPECT_EQ(image.color.r, image.color.g);
    EXPECT_EQ(image.color.r, image.color.b);
    EXPECT_EQ(image.color.a, 1.0f);
    Frames(14);
    EXPECT_NEAR(image.color.r, 0.5f, 1e-3f);
    Frames(15);
    EXPECT_NEAR(image.color.r, 1.0f, 1e-3f);
    // Another half second would bring the value to 2.0 if it were not held at 1. Hence the exact
    // comparison with white.
    Frames(30);
    EXPECT_EQ(image.color, platform::Color::White());
    // The shader's clock runs at two units per second of play.
    EXPECT_NEAR(image.material->GetFloat("dt"), 2.0f * static_cast<float>(engine.Clock().Time()),
                1e-3f);
}

TEST_F(GachaFrameScriptTest, TheAppearanceSetsOffABurstOfTwentyStarsInsideTheFrame) {
    GachaFrameScript& frame = MakeFrame();
    frame.InitializePlayerItem(Weapon(0));
    frame.ShowAppearAnimation();
    std::vector<StarParticleScript*> stars;
    // Searched with no frame in between: the stars must exist as soon as the call returns.
    frame.GetGameObject().GetComponentsInChildren<StarParticleScript>(stars);
    EXPECT_EQ(stars.size(), static_cast<std::size_t>(GachaFrameScript::STAR_COUNT));
    for (const StarParticleScript* star : stars) {
        // The search also goes through deeper children; this makes sure that the stars hang
        // directly under the frame.
        EXPECT_EQ(star->GetGameObject().Parent(), &frame.GetGameObject());
    }
}

} // namespace
} // namespace tapquest
