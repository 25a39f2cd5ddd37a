#pragma once

#include "platform/GameObject.h"
#include "platform/Object.h"

namespace platform {

// A component of an object looked up once and kept, for code that needs it every frame: it is
// searched for again only when the one kept is destroyed or belongs to another object (or none
// was found). It answers as GetComponent would: components are only ever appended, so the
// first live T found stays the first while it lives.
template <class T> class CachedComponent {
public:
    T* Of(const GameObject& object) {
        T* kept = kept_.Get();
        if (kept == nullptr || kept->IsDestroying() || &kept->GetGameObject() != &object) {
            kept = object.GetComponent<T>();
            kept_ = kept;
        }
        return kept;
    }
    // The same for an object that may be gone: null then.
    T* Of(const Ref<GameObject>& object) { return object ? Of(*object) : nullptr; }

private:
    Ref<T> kept_;
};

} // namespace platform
