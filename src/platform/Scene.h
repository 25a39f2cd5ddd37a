#pragma once

#include "platform/FailureLog.h"
#include "platform/GameObject.h"
#include "platform/ObjectTemplate.h"
#include "platform/Routine.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Canvas;
class Engine;
class FrameClock;
class Input;
class Screen;
class TweenService;
class WallClock;

// A tree of scene objects and the frame-by-frame life of their components. Structural changes
// happen at named points: objects are created at once (their components awake at once) but
// are destroyed only at the end of the frame, after updates, tweens and routines have run.
class Scene {
public:
    Scene(Engine& engine, std::string name);
    // Tears the scene down: every live component gets OnDestroy, in creation order.
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }

    // A world object (plain Transform) or an interface element (RectTransform), as the last
    // child of `parent`, or as a root when `parent` is null.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    GameObject& CreateInterfaceObject(std::string name, GameObject* parent = nullptr);
    // Builds an object tree from a template; the top object remembers the template.
    GameObject& Instantiate(std::shared_ptr<const ObjectTemplate> objectTemplate,
                            GameObject* parent = nullptr);
    GameObject& Instantiate(ObjectTemplate objectTemplate, GameObject* parent = nullptr);
    // A copy of an object built from a template: the template runs again. Throws
    // std::logic_error for an object that was not built from one.
    GameObject& Copy(const GameObject& original, GameObject* parent);

    // Destroys the object with its descendants, or one component, at the end of the frame.
    // Asking twice is harmless.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    // The first object with this name in hierarchy order (roots in creation order, depth
    // first); only active ones unless asked. Null when there is none.
    GameObject* Find(std::string_view name, bool includeInactive = false) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (GameObject* root : roots_) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (GameObject* root : roots_) {
            root->GetComponentsInChildren<T>(found, includeInactive);
        }
        return found;
    }
    const std::vector<GameObject*>& Roots() const { return roots_; }
    std::size_t ObjectCount() const { return objects_.size(); }
    // Changes whenever the tree does: an object or component added, marked for destruction or
    // removed, an object shown or hidden (its own flag or in the hierarchy), moved to another
    // parent or among its siblings. An answer worked out from the tree holds while it stays.
    std::uint64_t StructureVersion() const { return structureVersion_; }

    // The frame's component pass: Start where due, then Update, in creation order. An
    // exception escaping a component is written to the log (once for repeats of the same
    // error) and the pass goes on.
    void UpdateComponents();
    // The frame's late pass: LateUpdate of the components that asked for it.
    void LateUpdateComponents();
    // Resumes the routines that are due, after the component pass.
    void RunRoutines();
    // Carries out the frame's destructions.
    void DestroyPending();

    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    Engine& GetEngine() const { return engine_; }
    const FrameClock& Clock() const;
    WallClock& Wall() const;
    const Input& GetInput() const;
    const Screen& GetScreen() const;
    TweenService& Tweens() const;

private:
    friend class Canvas;
    friend class GameObject;
    friend class Component;

    struct RunningRoutine {
        Ref<Component> owner;
        Routine routine;
        std::int64_t lastFrame;
    };

    GameObject& Create(std::string name, GameObject* parent, bool isInterfaceElement);
    void Register(Component& component);
    void AddLateUpdate(Component& component);
    void AddRoutine(Component& owner, Routine routine);
    void MarkDestroying(GameObject& object);
    void AddRoot(GameObject& object);
    void RemoveRoot(GameObject& object);
    void StructureChanged() { ++structureVersion_; }
    template <class Event> void Broadcast(Event event);
    // A component that throws the same error every frame is logged once.
    void Report(const char* what, const Component& component, const std::exception& error);

    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> components_;
    // The components whose Update may do something, in creation order: most components (images,
    // labels, canvases) have none, and the frame's pass need not visit them.
    std::vector<Component*> updating_;
    std::vector<Ref<Component>> lateComponents_;
    std::vector<RunningRoutine> routines_;
    // Every live canvas, in creation order: each frame places them without a search.
    std::vector<Canvas*> canvases_;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t structureVersion_ = 0;
    bool hasPendingDestroy_ = false;
    FailureLog failures_;
};

} // namespace platform
