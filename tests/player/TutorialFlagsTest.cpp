/*
 * Checks the tutorial flags from setting a slot, through the progress store, to the key-value
 * store beneath and back into a second set of flags. Load fills the flags from the store, and
 * completing a slot writes its key at once. Valid slots run from 0 to 9.
 */
#include "player/TutorialFlags.h"

#include "platform/MemoryKeyValueStore.h"
#include "player/ProgressStore.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <string>

namespace tapquest {
namespace {

// The flags stand on a store alone, without a game session or the rest of the player data.
TEST(TutorialFlagsTest, ACompletedSlotIsStoredAsOneAndLoadsAgain) {
    platform::MemoryKeyValueStore memory;
    ProgressStore store(memory);
    TutorialFlags flags(store);
    flags.Load();
    for (int slot = 0; slot < TutorialFlags::SLOTS; ++slot) {
        EXPECT_FALSE(flags.IsCompleted(slot)) << slot;
    }

    flags.SetCompleted(0);
    flags.SetCompleted(9);
    EXPECT_TRUE(flags.IsCompleted(0));
    EXPECT_EQ(memory.GetInt("player_tutorial0", -1), 1);
    EXPECT_EQ(memory.GetInt("player_tutorial9", -1), 1);
    // A slot that was not completed leaves no key behind.
    EXPECT_FALSE(memory.HasKey("player_tutorial5"));

    // Any stored value other than 0 counts as completed.
    memory.SetInt("player_tutorial4", 7);
    // A second object on the same store can know the slots only through Load.
    TutorialFlags loaded(store);
    loaded.Load();
    EXPECT_TRUE(loaded.IsCompleted(0));
    EXPECT_TRUE(loaded.IsCompleted(4));
    EXPECT_FALSE(loaded.IsCompleted(5));
    EXPECT_TRUE(loaded.IsCompleted(9));
}

TEST(TutorialFlagsTest, ASlotOutsideTheListIsLoggedAndCountsAsCompleted) {
    platform::MemoryKeyValueStore memory;
    ProgressStore store(memory);
    TutorialFlags flags(store);
    flags.Load();
    testsupport::LogCapture log;

    // Answering true for an unknown slot makes its tutorial count as already done.
    EXPECT_TRUE(flags.IsCompleted(12));
    EXPECT_TRUE(log.Contains("CheckPlayerTutorial error no tutorial slot 12"));
    EXPECT_TRUE(flags.IsCompleted(-1));

    // Slot 10 is the first one past the end; it is logged and nothing is written.
    flags.SetCompleted(10);
    EXPECT_TRUE(log.Contains("SetPlayerTutorialCompleted error no tutorial slot 10"));
    EXPECT_FALSE(memory.HasKey("player_tutorial10"));
}

} // namespace
} // namespace tapquest
