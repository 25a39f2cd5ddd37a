/*
 * Checks which picture BackgroundScript shows for a level and how it scales and places its two
 * layers. A test builds the scene with Load(), changes the level, the screen or a scale, and plays
 * a frame before it reads the result. The background pointer is null until the scene has been
 * built, so Load() has to come before the Outer(), Inner() and InnerSprite() helpers. The failure
 * cases also capture the log, because the script reports problems there.
 */
#include "ui/BackgroundScript.h"

#include "platform/Camera.h"
#include "platform/SpriteRenderer.h"
#include "player/PlayerData.h"
#include "support/LogCapture.h"
#include "ui/UiFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tapquest {
namespace {

// A picture `width` × `height` pixels at 100 pixels a world unit.
platform::Sprite Picture(const std::string& name, float width, float height) {
    // For example, 562.5 × 1000 pixels make 5.625 × 10 world units, exactly the view of a 540 ×
    // 960 window, so such a picture fits at scale 1.
    return {name, {0.0f, 0.0f, width, height}, {0.5f, 0.5f}, 100.0f};
}

struct BackgroundScriptTest : SceneFixture {
    BackgroundScript* background = nullptr;

    // A camera showing 10 world units from the bottom to the top of the window, and the two
    // layers showing the first of `sprites`.
    void Load(std::vector<platform::Sprite> sprites, bool innerRenderer = true,
              platform::Vector2 camera = {}) {
        LoadScene([this, sprites, innerRenderer, camera](platform::Scene& scene) {
            platform::GameObject& eye = scene.CreateObject("Main Camera");
            eye.GetTransform().localPosition = camera;
            eye.AddComponent<platform::Camera>().orthographicSize = 5.0f;
            platform::GameObject& root = scene.CreateObject("Background");
            background = &root.AddComponent<BackgroundScript>();
            background->backgroundSprites_ = sprites;
            platform::GameObject& outer = scene.CreateObject("Outer", &root);
            platform::GameObject& inner = scene.CreateObject("Inner", &root);
            // front() on an empty vector is undefined, so the empty-list test starts its layers on
            // a placeholder.
            platform::Sprite first = sprites.empty() ? Picture("none", 1, 1) : sprites.front();
            outer.AddComponent<platform::SpriteRenderer>().sprite = first;
            // Leaving this renderer out is how a test makes the fit of the inner layer fail while
            // the outer layer stays complete.
            if (innerRenderer) {
                inner.AddComponent<platform::SpriteRenderer>().sprite = first;
            }
            background->outerBackground_ = outer;
            background->innerBackground_ = inner;
        });
    }
    platform::Transform& Outer() { return background->outerBackground_->GetTransform(); }
    platform::Transform& Inner() { return background->innerBackground_->GetTransform(); }
    std::string InnerSprite() {
        return background->innerBackground_->GetComponent<platform::SpriteRenderer>()->sprite->name;
    }
};

TEST_F(BackgroundScriptTest, TheLevelPicksThePictureInTurn) {
    Load({Picture("a", 540, 960), Picture("b", 540, 960), Picture("c", 540, 960)});
    struct Case {
        int level;
        const char* sprite;
    };
    // The index is the level modulo the number of pictures: level 7 gives 7 % 3 = 1, which is "b".
    // Level 3 is the first to wrap around.
    for (const Case& c : {Case{0, "a"}, Case{2, "c"}, Case{3, "a"}, Case{5, "c"}, Case{7, "b"}}) {
        PlayerData::Get().SetCurrentGameLevel(c.level);
        Frame();
        EXPECT_EQ(InnerSprite(), c.sprite) << "level " << c.level;
        EXPECT_EQ(background->currentBackgroundSpriteId_, c.level % 3);
    }
}

// The outer scale is the larger of view width / picture width and view height / picture height.
// For the 2000 × 500 picture, 20 × 5 units, that is max(5.625 / 20, 10 / 5) = 2. In these cases
// the inner scale is the height ratio times 1.01, here 2.02. The wide window shows 17.78 × 10
// units, so its outer scale is 17.78 / 5.625 = 3.16.
TEST_F(BackgroundScriptTest, TheOuterLayerCoversAndTheInnerFitsWithOverscanOrCovers) {
    struct Case {
        const char* what;
        platform::Sprite sprite;
        int width;
        int height;
        platform::Vector2 camera;
        float outer;
        float inner;
    };
    // The 540 × 960 window shows 5.625 × 10 world units.
    const std::vector<Case> cases = {
        {"same shape", Picture("p", 562.5f, 1000), 540, 960, {}, 1.0f, 1.01f},
        // Fitted by width it would leave the top and bottom bare: it covers by height.
        {"much wider", Picture("p", 2000, 500), 540, 960, {}, 2.0f, 2.02f},
        // Fitted by height, a narrow picture stands inside the view; the outer one covers.
        {"narrower", Picture("p", 281.25f, 1000), 540, 960, {}, 2.0f, 1.01f},
        {"wide window", Picture("p", 562.5f, 1000), 960, 540, {}, 3.16049f, 1.01f},
        // The view is measured from the camera, wherever it looks.
        {"camera above the origin",
         Picture("p", 562.5f, 1000),
         540,
         960,
         {0.0f, 1.85f},
         1.0f,
         1.01f},
    };
    for (const Case& c : cases) {
        // The window is resized before the scene is loaded, so the new script meets the case's
        // size from its first frame.
        engine.GetScreen().Resize(c.width, c.height);
        Load({c.sprite}, true, c.camera);
        Frame();
        EXPECT_NEAR(Outer().localScale.x, c.outer, 1e-4f) << c.what;
        EXPECT_EQ(Outer().localScale.x, Outer().localScale.y);
        EXPECT_NEAR(Inner().localScale.x, c.inner, 1e-4f) << c.what;
        EXPECT_EQ(Inner().localScale.x, Inner().localScale.y);
        const platform::Vector2 above{0.0f, BackgroundScript::INNER_Y};
        EXPECT_EQ(Inner().Position(), c.camera + above) << c.what;
    }
}

TEST_F(BackgroundScriptTest, ItRefitsOnlyAfterTheScreenOrThePictureChanges) {
    Load({Picture("a", 562.5f, 1000), Picture("b", 1125, 1000)});
    Frames(3);
    // The scale 7 is a marker that no fit in this test produces. If it survives a frame, the
    // script did not refit; if it is gone, it did.
    Outer().localScale = {7.0f, 7.0f};
    Frame();
    EXPECT_EQ(Outer().localScale.x, 7.0f) << "nothing changed: no refit";

    // The view becomes 4.5 × 10 units and the height still decides, so a refit returns to scale 1.
    // Comparing with the scale before the resize would show no difference, hence the marker.
    engine.GetScreen().Resize(540, 1200);
    Frame();
    EXPECT_NE(Outer().localScale.x, 7.0f) << "the screen changed";

    Outer().localScale = {7.0f, 7.0f};
    PlayerData::Get().SetCurrentGameLevel(1);
    Frame();
    EXPECT_NE(Outer().localScale.x, 7.0f) << "the picture changed";
    EXPECT_EQ(InnerSprite(), "b");
}

TEST_F(BackgroundScriptTest, AFailingInnerLayerIsLoggedAndTheOuterStaysFitted) {
    testsupport::LogCapture log;
    Load({Picture("a", 2000, 500)}, /*innerRenderer=*/false);
    Frame();
    // The picture is 20 × 5 units and needs scale 2 to fill the height, so the outer layer must be
    // fitted although the inner one fails.
    EXPECT_NEAR(Outer().localScale.x, 2.0f, 1e-4f);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.front(),
              "Background fit error the inner background has no sprite renderer");
}

TEST_F(BackgroundScriptTest, AnEmptyPictureListIsReportedAndTheBackgroundStops) {
    testsupport::LogCapture log;
    Load({});
    Frames(2);
    // The whole log is compared after two frames, so a report repeated on the second frame would
    // fail here.
    EXPECT_EQ(log.lines, std::vector<std::string>{"BackgroundScript has no background sprites"});
    EXPECT_FALSE(background->IsEnabled());
}

} // namespace
} // namespace tapquest
