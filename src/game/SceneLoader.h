#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

#include <string>

namespace tapquest {

// The boot scene's only component: it loads the game scene in the background and lets it
// replace the boot scene.
class SceneLoader : public platform::Component {
public:
    static constexpr const char* GAME_SCENE = "SceneGame";

    void Start() override;

    std::string sceneToLoad = GAME_SCENE;

private:
    platform::Routine LoadScene();
};

} // namespace tapquest
