#pragma once

namespace platform {
class Engine;
class Scene;
} // namespace platform

namespace tapquest {

class StateDump;

// A small scene built from engine parts alone, so the program and its scenario runner have
// something to drive until the game scene exists: a canvas with the button "DemoButton" that
// counts its clicks into the label "DemoCounter", and a pulsing world sprite "DemoSprite".
class DemoScene {
public:
    static constexpr const char* NAME = "Demo";

    // Makes the scene loadable by NAME and adds its click count to the dump as `clicks`.
    static void Register(platform::Engine& engine, StateDump& dump);

    static void Build(platform::Scene& scene);
};

} // namespace tapquest
