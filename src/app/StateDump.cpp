/*
 * Builds the dump from the frame number, the added parts in order, and then the object and tween
 * counts.
 */
#include "app/StateDump.h"

#include "platform/Engine.h"
#include "platform/TweenService.h"

namespace tapquest {

void StateDump::AddPart(Part part) {
    parts_.push_back(std::move(part));
}

StateDump::Json StateDump::Build(platform::Engine& engine) const {
    Json dump;
    dump["frame"] = engine.Clock().Frame();
    for (const Part& part : parts_) {
        part(engine, dump);
    }
    const platform::Scene* scene = engine.CurrentScene();
    // Set after the parts, so it replaces a part's "objects" field.
    dump["objects"] = scene != nullptr ? scene->ObjectCount() : 0;
    dump["tweens"] = engine.Tweens().ActiveCount();
    return dump;
}

} // namespace tapquest
