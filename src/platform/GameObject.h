#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ObjectTemplate.h"
#include "platform/RectTransform.h"
#include "platform/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class Scene;

// A node of the scene: a name, an active flag, a parent and ordered children, a transform
// (a RectTransform for interface elements) and the components that give it behaviour.
// Objects are created and destroyed only through their Scene.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name, bool isInterfaceElement);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    Transform& GetTransform() const { return *transform_; }
    // The interface placement, or null for a world object.
    RectTransform* GetRectTransform() const { return rect_; }

    // Active flag of this object alone; it takes part in updates, drawing and pointer events
    // only when it and all its ancestors are active.
    bool ActiveSelf() const { return active_; }
    // Kept up to date as flags and parents change, since every update and draw asks it.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* Parent() const { return parent_; }
    const std::vector<GameObject*>& Children() const { return children_; }
    // Moves this object under `parent` (null: to the root) as its last child, keeping its
    // local placement.
    void SetParent(GameObject* parent);
    int SiblingIndex() const;
    // Draws this object above its siblings.
    void SetAsLastSibling();
    // The first descendant with this name, depth first, in child order.
    GameObject* FindChild(std::string_view name) const;

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <class T> T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get());
                found != nullptr && !found->IsDestroying()) {
                return found;
            }
        }
        return nullptr;
    }
    // The first T on this object or a descendant (depth first); inactive ones only if asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (GameObject* child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get());
                found != nullptr && !found->IsDestroying()) {
                out.push_back(found);
            }
        }
        for (GameObject* child : children_) {
            child->GetComponentsInChildren<T>(out, includeInactive);
        }
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    Scene& GetScene() const { return scene_; }
    // The template this object was built from, if any (a copy re-runs it).
    const std::shared_ptr<const ObjectTemplate>& Template() const { return template_; }

private:
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    void DetachChild(GameObject* child);
    // Recomputes ActiveInHierarchy from the own flag and the parent's, and passes a change on
    // to the children.
    void RefreshActiveInHierarchy();

    Scene& scene_;
    std::string name_;
    std::unique_ptr<Transform> transform_;
    RectTransform* rect_ = nullptr;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const ObjectTemplate> template_;
};

} // namespace platform
