#include "game/SceneLoader.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace tapquest {

void SceneLoader::Start() {
    StartRoutine(LoadScene());
}

platform::Routine SceneLoader::LoadScene() {
    platform::Log::Write("Loading scene " + sceneToLoad);
    const auto load = GetScene().GetEngine().LoadSceneAsync(sceneToLoad);
    // The new scene replaces this one, which ends the routine with it.
    while (!load->IsDone()) {
        co_await platform::NextFrame{};
    }
}

} // namespace tapquest
