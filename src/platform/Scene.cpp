/*
 * Keeps a tree of objects and drives their components through separate passes for updates, late
 * updates, routines and destruction. objects_ owns the objects and each object holds its
 * components, while the root, component and update lists are plain pointers into them. Destroying
 * therefore only marks; the passes skip whatever is marked, and the memory stays until
 * DestroyPending unlinks and frees it, so pointers held during a pass remain good. The passes
 * catch standard exceptions per component, so one failure does not stop the others.
 */
#include "platform/Scene.h"

#include "platform/Engine.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace platform {

// The engine is held by reference and must outlive the scene.
Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

Scene::~Scene() {
    // Routines go first: destroying a suspended coroutine runs the destructors of its locals,
    // which may still refer to components and objects.
    routines_.clear();
    for (Component* component : components_) {
        if (!component->IsDestroying()) {
            component->OnDestroy();
        }
    }
    // The plain pointers are dropped before objects_ frees what they point to.
    components_.clear();
    updating_.clear();
    roots_.clear();
    objects_.clear();
}

GameObject& Scene::Create(std::string name, GameObject* parent, bool isInterfaceElement) {
    // The object lives behind a unique_ptr, so the returned reference stays good when objects_
    // grows.
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name), isInterfaceElement));
    GameObject& created = *objects_.back();
    StructureChanged();
    if (parent != nullptr) {
        created.parent_ = parent;
        parent->children_.push_back(&created);
        // Comes after the parent is linked, since activity in the hierarchy depends on the
        // ancestors.
        created.RefreshActiveInHierarchy();
    } else {
        roots_.push_back(&created);
    }
    return created;
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    return Create(std::move(name), parent, false);
}

GameObject& Scene::CreateInterfaceObject(std::string name, GameObject* parent) {
    return Create(std::move(name), parent, true);
}

GameObject& Scene::Instantiate(std::shared_ptr<const ObjectTemplate> objectTemplate,
                               GameObject* parent) {
    GameObject& top = (*objectTemplate)(*this, parent);
    // Moved only after the call, which still needs the pointer to reach the template.
    top.template_ = std::move(objectTemplate);
    return top;
}

GameObject& Scene::Instantiate(ObjectTemplate objectTemplate, GameObject* parent) {
    return Instantiate(std::make_shared<const ObjectTemplate>(std::move(objectTemplate)), parent);
}

// Nothing is read from the original except its template, so changes made to it since it was built
// do not carry over.
GameObject& Scene::Copy(const GameObject& original, GameObject* parent) {
    if (!original.Template()) {
        throw std::logic_error("Cannot copy " + original.Name() + ": it has no template");
    }
    return Instantiate(original.Template(), parent);
}

// Marks the whole subtree at once, so checks later in the same frame already treat each descendant
// as gone although its memory remains until DestroyPending.
void Scene::MarkDestroying(GameObject& object) {
    StructureChanged();
    object.destroying_ = true;
    for (auto& component : object.components_) {
        component->destroying_ = true;
    }
    for (GameObject* child : object.children_) {
        MarkDestroying(*child);
    }
}

void Scene::Destroy(GameObject& object) {
    if (object.IsDestroying()) {
        return;
    }
    MarkDestroying(object);
    hasPendingDestroy_ = true;
}

void Scene::Destroy(Component& component) {
    StructureChanged();
    component.destroying_ = true;
    hasPendingDestroy_ = true;
}

GameObject* Scene::Find(std::string_view name, bool includeInactive) const {
    for (GameObject* root : roots_) {
        if (root->IsDestroying() || (!includeInactive && !root->ActiveSelf())) {
            continue;
        }
        if (root->Name() == name) {
            return root;
        }
        // Depth first below the root, skipping inactive branches when asked to.
        std::vector<GameObject*> stack(root->Children().rbegin(), root->Children().rend());
        // Children are pushed in reverse so that the first is popped first. With children A and B,
        // and A1 below A, the stack goes from B, A to B, A1, giving the order A, A1, B. An
        // inactive object is dropped before its children are pushed, which hides its whole branch.
        while (!stack.empty()) {
            GameObject* o = stack.back();
            stack.pop_back();
            if (o->IsDestroying() || (!includeInactive && !o->ActiveSelf())) {
                continue;
            }
            if (o->Name() == name) {
                return o;
            }
            stack.insert(stack.end(), o->Children().rbegin(), o->Children().rend());
        }
    }
    return nullptr;
}

void Scene::Register(Component& component) {
    StructureChanged();
    component.order_ = nextOrder_++;
    components_.push_back(&component);
    updating_.push_back(&component);
}

void Scene::UpdateComponents() {
    // Components added during the pass start on the next frame.
    const std::size_t count = updating_.size();
    bool leftOut = false;
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *updating_[i];
        if (component.IsDestroying() || !component.IsActiveAndEnabled()) {
            continue;
        }
        try {
            // Only a Start can have changed what was checked above.
            if (!component.started_) {
                // Set before the call, so a Start that throws is not repeated; the next frame goes
                // straight to Update.
                component.started_ = true;
                component.Start();
                if (component.IsDestroying() || !component.IsActiveAndEnabled()) {
                    continue;
                }
            }
            component.Update();
            leftOut = leftOut || component.updateIsEmpty_;
        } catch (const std::exception& error) {
            Report("Exception in Update", component, error);
        }
    }
    // Components without a working Update leave the list only after the loop, because erasing
    // inside it would shift the indices still to be visited.
    if (leftOut) {
        std::erase_if(updating_, [](const Component* c) { return c->updateIsEmpty_; });
    }
}

// Asking again is harmless: a component already in the list is not added twice, so it gets one
// LateUpdate a frame.
void Scene::AddLateUpdate(Component& component) {
    for (const Ref<Component>& late : lateComponents_) {
        if (late.Get() == &component) {
            return;
        }
    }
    lateComponents_.emplace_back(component);
}

void Scene::LateUpdateComponents() {
    // Destroyed components drop out of the list; those that ask during the pass run from the
    // next frame on.
    std::erase_if(lateComponents_, [](const Ref<Component>& late) { return !late; });
    const std::size_t count = lateComponents_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = lateComponents_[i].Get();
        if (component == nullptr || component->IsDestroying() || !component->IsActiveAndEnabled()) {
            continue;
        }
        try {
            component->LateUpdate();
        } catch (const std::exception& error) {
            Report("Exception in LateUpdate", *component, error);
        }
    }
}

void Scene::AddRoutine(Component& owner, Routine routine) {
    const double now = Clock().Time();
    try {
        // Runs the routine up to its first wait. WaitSeconds{0.7} reached at time 10.0 sets the
        // resume time to 10.7; NextFrame leaves it negative, which is due at any later frame. A
        // routine that finishes or throws here never enters the list.
        routine.ResumeIfDue(now);
    } catch (const std::exception& error) {
        Report("Exception in routine", owner, error);
        return;
    }
    if (!routine.Done()) {
        // Recording the current frame keeps RunRoutines from resuming the routine again in the
        // frame that started it.
        routines_.push_back({Ref<Component>(owner), std::move(routine), Clock().Frame()});
    }
}

void Scene::RunRoutines() {
    const double now = Clock().Time();
    const std::int64_t frame = Clock().Frame();
    // The size is read anew each round, so routines started during the pass are reached too, but
    // their lastFrame equals this frame and they are skipped.
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        Component* owner = routines_[i].owner.Get();
        if (owner == nullptr || owner->IsDestroying() || routines_[i].lastFrame == frame) {
            continue;
        }
        routines_[i].lastFrame = frame;
        // Moved out while it runs: a routine may start others, which grows the list.
        Routine routine = std::move(routines_[i].routine);
        try {
            routine.ResumeIfDue(now);
        } catch (const std::exception& error) {
            Report("Exception in routine", *owner, error);
        }
        // Put back by index, since a reference taken before the run could dangle once the list has
        // grown. A routine that threw counts as done and is removed below.
        routines_[i].routine = std::move(routine);
    }
    std::erase_if(routines_, [](const RunningRoutine& r) {
        return r.routine.Done() || !r.owner || r.owner->IsDestroying();
    });
}

void Scene::DestroyPending() {
    // OnDestroy may destroy further objects; keep going until the frame's list is empty.
    while (hasPendingDestroy_) {
        hasPendingDestroy_ = false;
        StructureChanged();
        // Collected separately because OnDestroy may create components, and growing components_
        // would invalidate an iteration over it.
        std::vector<Component*> dying;
        for (Component* component : components_) {
            if (component->IsDestroying()) {
                dying.push_back(component);
            }
        }
        // Drops the routines while their owners still exist, before any OnDestroy of this round.
        std::erase_if(routines_,
                      [](const RunningRoutine& r) { return !r.owner || r.owner->IsDestroying(); });
        for (Component* component : dying) {
            try {
                component->OnDestroy();
            } catch (const std::exception& error) {
                Report("Exception in OnDestroy", *component, error);
            }
        }
        // Both pointer lists are cleaned before the objects let go of the components, otherwise
        // they would hold dangling pointers.
        std::erase_if(components_, [](const Component* c) { return c->IsDestroying(); });
        std::erase_if(updating_, [](const Component* c) { return c->IsDestroying(); });
        for (auto& object : objects_) {
            auto& owned = object->components_;
            std::erase_if(owned, [](const auto& c) { return c->IsDestroying(); });
        }
        for (auto& object : objects_) {
            if (object->IsDestroying()) {
                // Only the top of a destroyed subtree needs unlinking, from a surviving parent or
                // from the roots; deeper objects vanish together with their parents.
                if (object->parent_ != nullptr && !object->parent_->IsDestroying()) {
                    object->parent_->DetachChild(object.get());
                } else if (object->parent_ == nullptr) {
                    RemoveRoot(*object);
                }
            }
        }
        std::erase_if(objects_, [](const auto& o) { return o->IsDestroying(); });
    }
}

// The text names the object but not the component type, so two components of one object failing
// alike give the same line.
void Scene::Report(const char* what, const Component& component, const std::exception& error) {
    failures_.Write(std::string(what) + " of " + component.GetGameObject().Name() + ": " +
                    error.what());
}

void Scene::AddRoot(GameObject& object) {
    StructureChanged();
    roots_.push_back(&object);
}

void Scene::RemoveRoot(GameObject& object) {
    StructureChanged();
    std::erase(roots_, &object);
}

// Unlike the update pass, this reaches inactive components too. The count is fixed at the start,
// so components created by a handler miss the current event.
template <class Event> void Scene::Broadcast(Event event) {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component& component = *components_[i];
        if (component.IsDestroying()) {
            continue;
        }
        try {
            event(component);
        } catch (const std::exception& error) {
            Report("Exception in application event", component, error);
        }
    }
}

void Scene::SendApplicationPause(bool paused) {
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::SendApplicationFocus(bool focused) {
    Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Scene::SendApplicationQuit() {
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

// The services below are forwarded from the engine, so the scene keeps no time or input state of
// its own.
const FrameClock& Scene::Clock() const {
    return engine_.Clock();
}
WallClock& Scene::Wall() const {
    return engine_.Wall();
}
const Input& Scene::GetInput() const {
    return engine_.GetInput();
}
const Screen& Scene::GetScreen() const {
    return engine_.GetScreen();
}
TweenService& Scene::Tweens() const {
    return engine_.Tweens();
}

} // namespace platform
