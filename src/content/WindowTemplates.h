#pragma once

#include "platform/GameObject.h"

namespace tapquest {

class WindowPrefabs;

// The templates of the game's windows, laid out on the 1080×1920 interface reference, and the
// two canvases the window manager works on.
class WindowTemplates {
public:
    // Builds the window canvas (with the template registry, this file's windows registered)
    // and the tutorial canvas above it, as roots of `scene`. Returns the registry.
    static WindowPrefabs& BuildCanvases(platform::Scene& scene);
    // Registers the reward, text, confirm, settings and statistics windows.
    static void Register(WindowPrefabs& prefabs);

    // The templates themselves, each building one window under `parent`.
    static platform::GameObject& Reward(platform::Scene& scene, platform::GameObject* parent);
    static platform::GameObject& Text(platform::Scene& scene, platform::GameObject* parent);
    static platform::GameObject& Confirm(platform::Scene& scene, platform::GameObject* parent);
    static platform::GameObject& Settings(platform::Scene& scene, platform::GameObject* parent);
    static platform::GameObject& Statistics(platform::Scene& scene, platform::GameObject* parent);
};

} // namespace tapquest
