/*
 * Mirrors the stored completion flags in an in-memory array: loading fills the array, queries read
 * only the array, and completing a slot updates the array and then the store. The flags start at
 * zero, so every valid slot reads as not completed until Load has run.
 */
#include "player/TutorialFlags.h"

#include "platform/Log.h"
#include "player/ProgressStore.h"

#include <string>

namespace tapquest {

namespace {

const std::string TUTORIAL_KEY = "player_tutorial";

} // namespace

TutorialFlags::TutorialFlags(ProgressStore& store) : store_(store) {}

void TutorialFlags::Load() {
    for (int i = 0; i < SLOTS; ++i) {
        // Slot 3, for example, is read from "player_tutorial3".
        flags_[i] = store_.LoadFlag(TUTORIAL_KEY + std::to_string(i)) ? 1 : 0;
    }
}

bool TutorialFlags::IsCompleted(int slot) const {
    if (!IsSlot(slot)) {
        platform::Log::Error("CheckPlayerTutorial error no tutorial slot " + std::to_string(slot));
        return true;
    }
    return flags_[slot] != 0;
}

void TutorialFlags::SetCompleted(int slot) {
    if (!IsSlot(slot)) {
        platform::Log::Error("SetPlayerTutorialCompleted error no tutorial slot " +
                             std::to_string(slot));
        return;
    }
    flags_[slot] = 1;
    store_.Store(TUTORIAL_KEY + std::to_string(slot), 1);
}

} // namespace tapquest
