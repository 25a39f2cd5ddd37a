#pragma once

#include <array>

namespace tapquest {

class ProgressStore;

// The tutorial steps the player has completed, one flag per slot 0 to 9 (the slots and their
// meaning: the tutorial flow), stored as 1 under "player_tutorial" + slot once completed.
class TutorialFlags {
public:
    static constexpr int SLOTS = 10;

    explicit TutorialFlags(ProgressStore& store);
    TutorialFlags(const TutorialFlags&) = delete;
    TutorialFlags& operator=(const TutorialFlags&) = delete;

    // Reads every slot's flag from the store.
    void Load();

    // Whether the slot is completed. A slot outside the list is logged and counts as completed.
    bool IsCompleted(int slot) const;
    // Marks the slot completed and stores it. A slot outside the list is logged and nothing is
    // stored.
    void SetCompleted(int slot);

private:
    static bool IsSlot(int slot) { return slot >= 0 && slot < SLOTS; }

    ProgressStore& store_;
    std::array<int, SLOTS> flags_{};
};

} // namespace tapquest
