#pragma once

namespace tapquest {

// Compile-time debug switches. Every one is off: the game behaves as with all of them off,
// and nothing reads them to change that.
class Globals {
public:
    static constexpr bool IsInAppsAvailable = false;
    // No cloud-save service is connected.
    static constexpr bool IsStorageAvailable = false;
    static constexpr bool TestAds = false;
    static constexpr bool TestTutorials = false;
    static constexpr bool TestReincarnation = false;
    static constexpr bool TestAbilities = false;
    static constexpr bool TestAchievements = false;
    static constexpr bool TestLevels = false;
    static constexpr bool TestGold = false;
    static constexpr bool TestRewardAfterResume = false;
    static constexpr bool TestFPS = false;
    static constexpr int TestGoldModifier = 1;
};

} // namespace tapquest
