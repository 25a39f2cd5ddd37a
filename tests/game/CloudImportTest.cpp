/*
 * Starts the game on a local save at level 10 with a cloud snapshot at level 12, and checks that
 * the running game moves to the snapshot's level. The store and the cloud service are set up
 * before the scene loads, and the level is read both before and after the frames that bring the
 * snapshot in.
 */
#include "game/GameSceneFixture.h"
#include "support/FakeCloudSaveService.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <memory>

namespace tapquest {
namespace {

using CloudImportTest = GameSceneFixture;

TEST_F(CloudImportTest, ASnapshotAheadOfTheLocalLevelMovesTheGameToItsLevel) {
    store.SetInt("current_game_level", 10);
    store.SetInt("maximum_game_level", 10);
    store.SetInt("maximum_game_level_total", 10);
    engine.SetCloudSave(std::make_unique<testsupport::FakeCloudSaveService>(
        engine.Callbacks(),
        std::map<std::string, std::string>{{"current_game_level", "12"},
                                           {"maximum_game_level", "12"},
                                           {"maximum_game_level_total", "12"}}));
    testsupport::LogCapture log;
    LoadGame();
    SkipTutorials();
    // Still level 10 here, so the health read next is a true base for the comparison below.
    EXPECT_EQ(Player().GetCurrentGameLevel(), 10);
    const double levelTenHealth = Enemy().GetHealth();

    // The snapshot arrives at the start of this frame; the controller moves at its late step.
    Frames(2);

    EXPECT_TRUE(log.Contains("Reinitialize level"));
    EXPECT_EQ(Player().GetCurrentGameLevel(), 12);
    // The label counts from one: level 12 is shown as 13.
    EXPECT_EQ(LabelText("TextLevelNum"), "13");
    EXPECT_GT(Enemy().GetHealth(), levelTenHealth);
    EXPECT_FALSE(log.Contains("Error find logic object on load"));
}

} // namespace
} // namespace tapquest
