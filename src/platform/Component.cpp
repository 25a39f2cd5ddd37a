/*
 * Passes a component's requests on to its owner and the owner's scene; each call dereferences
 * owner_ except where a disabled component short-circuits, so the owner must be set first.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace platform {

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

Scene& Component::GetScene() const {
    return owner_->GetScene();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_->ActiveInHierarchy();
}

void Component::StartRoutine(Routine routine) {
    GetScene().AddRoutine(*this, std::move(routine));
}

void Component::WantLateUpdate() {
    GetScene().AddLateUpdate(*this);
}

} // namespace platform
