#pragma once

#include <functional>

namespace platform {

class GameObject;
class Scene;

// A function that builds an object tree under `parent` (null: at the root) and returns its
// top object: what the game's prefabs are. A copy of an object re-runs its template.
using ObjectTemplate = std::function<GameObject&(Scene& scene, GameObject* parent)>;

} // namespace platform
