/*
 * Follows the boot scene's loader to the switch into the game scene, and into the case where no
 * scene has the wanted name. The load takes effect at the end of a frame, so the tests step one
 * before they check the result.
 */
#include "game/SceneLoader.h"

#include "game/GameSceneFixture.h"
#include "support/LogCapture.h"

#include <algorithm>

namespace tapquest {
namespace {

using SceneLoaderTest = GameSceneFixture;

TEST_F(SceneLoaderTest, TheBootSceneLoadsTheGameSceneInTheBackgroundAndGivesWayToIt) {
    GameScene::Register(engine);
    engine.LoadScene(GameScene::BOOT_SCENE);
    EXPECT_NE(Scene().FindObjectOfType<SceneLoader>(), nullptr);
    // The loader asks for the load on its first frame; the switch happens at that frame's end.
    Frame();
    ASSERT_EQ(Scene().Name(), GameScene::GAME_SCENE);
    EXPECT_EQ(Scene().FindObjectOfType<SceneLoader>(), nullptr);
    // The game scene needs a frame of its own before Logic is initialized.
    Frame();
    EXPECT_TRUE(GetLogic().IsInitialized());
    EXPECT_NE(Scene().Find("Enemy"), nullptr);
}

TEST_F(SceneLoaderTest, AnUnknownSceneIsReportedAndTheBootSceneStays) {
    engine.RegisterScene("Boot", [](platform::Scene& scene) {
        scene.CreateObject("SceneLoader").AddComponent<SceneLoader>().sceneToLoad = "Nowhere";
    });
    engine.LoadScene("Boot");
    // Capturing starts before the frame in which the loader asks for the scene, or the report
    // would be missed.
    testsupport::LogCapture log;
    Frame();
    EXPECT_EQ(Scene().Name(), "Boot");
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& line) {
        return line.find("No scene named Nowhere") != std::string::npos;
    }));
}

} // namespace
} // namespace tapquest
