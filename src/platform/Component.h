#pragma once

#include "platform/Object.h"
#include "platform/Routine.h"

#include <cstdint>

namespace platform {

class GameObject;
class Scene;
class Transform;

// Behaviour attached to a scene object. The scene calls, in this order:
//   Awake       once, when the component is added;
//   Start       once, before the component's first Update (a component added during a frame's
//               updates starts on the next frame);
//   Update      every frame while the component is enabled and its object is active in the
//               hierarchy, in the order the components were created (a component that keeps
//               the base Update, which does nothing, is called once and then left out);
//   LateUpdate  every frame after every Update, for the components that asked for it with
//               WantLateUpdate, in the order they asked (work that must see the whole frame);
//   OnDestroy   once, at the end of the frame in which its object (or the component) was
//               destroyed, or when the scene is torn down.
// The application events reach every live component, in creation order.
class Component : public Object {
public:
    virtual void Awake() {}
    virtual void Start() {}
    // An override must not call this one: it tells the scene the component needs no Update.
    virtual void Update() { updateIsEmpty_ = true; }
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    GameObject& GetGameObject() const { return *owner_; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Runs `routine` up to its first co_await now; the scene resumes it on later frames until
    // it ends or this component is destroyed.
    void StartRoutine(Routine routine);

protected:
    // Has the scene call LateUpdate on this component from now on, while it is active and
    // enabled; a second call changes nothing.
    void WantLateUpdate();

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner_ = nullptr;
    std::uint64_t order_ = 0;
    bool enabled_ = true;
    bool started_ = false;
    bool updateIsEmpty_ = false;
};

} // namespace platform
