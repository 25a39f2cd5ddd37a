#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <vector>

namespace platform {
class Engine;
}

namespace tapquest {

// The state a scenario's `dump` prints: the engine's own fields (frame, objects, tweens) and
// whatever the running scene adds through its parts, in a fixed order, as one JSON object.
class StateDump {
public:
    // Keys keep the order they were added in, so a dump reads frame first.
    using Json = nlohmann::ordered_json;
    // Adds a scene's fields to the dump; called with the engine between frames.
    using Part = std::function<void(platform::Engine& engine, Json& dump)>;

    // Adds the fields of a scene (the game's level, currencies, enemy and the rest); they come
    // after `frame`, in the order the parts were added.
    void AddPart(Part part);

    Json Build(platform::Engine& engine) const;

private:
    std::vector<Part> parts_;
};

} // namespace tapquest
