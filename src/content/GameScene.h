#pragma once

namespace platform {
class Engine;
class Scene;
} // namespace platform

namespace tapquest {

// The game's two scenes: the boot scene, which only loads the game scene in the background,
// and the game scene "SceneGame" with every object the game addresses by name. The world is
// seen through a camera 10 units tall; the interface is laid out on the 1080×1920 reference.
class GameScene {
public:
    static constexpr const char* BOOT_SCENE = "SceneBoot";
    static constexpr const char* GAME_SCENE = "SceneGame";
    // The camera looks a little above the world's origin, so the enemy stands just below
    // the head-up display and above the band where its coins land.
    static constexpr float CAMERA_Y = 1.85f;
    static constexpr float CAMERA_HALF_HEIGHT = 5.0f;

    // Makes both scenes loadable on `engine` by their names.
    static void Register(platform::Engine& engine);

    static void BuildBoot(platform::Scene& scene);
    static void BuildGame(platform::Scene& scene);
};

} // namespace tapquest
