/*
 * Keeps the scene tree consistent as objects are moved, switched on or off and given components.
 * An object sits in exactly one ordered list, its parent's children or the scene's roots, and the
 * parent pointer says which. The effective active flag is cached in each object, so changes to a
 * flag or parent push it down the subtree. The scene is told of structural changes along the way.
 */
#include "platform/GameObject.h"

#include "platform/Scene.h"

#include <algorithm>

namespace platform {

GameObject::GameObject(Scene& scene, std::string name, bool isInterfaceElement)
    : scene_(scene), name_(std::move(name)) {
    if (isInterfaceElement) {
        auto rect = std::make_unique<RectTransform>(*this);
        // A second, non-owning view of the same object that transform_ owns.
        rect_ = rect.get();
        transform_ = std::move(rect);
    } else {
        transform_ = std::make_unique<Transform>(*this);
    }
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (active == active_) {
        return;
    }
    active_ = active;
    scene_.StructureChanged();
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = active_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    // An unchanged result ends the walk, since descendants depend on this object only through this
    // value.
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    scene_.StructureChanged();
    for (GameObject* child : children_) {
        child->RefreshActiveInHierarchy();
    }
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) {
        SetAsLastSibling();
        return;
    }
    if (parent_ != nullptr) {
        parent_->DetachChild(this);
    } else {
        scene_.RemoveRoot(*this);
    }
    parent_ = parent;
    scene_.StructureChanged();
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    } else {
        scene_.AddRoot(*this);
    }
    // The new parent may differ in activity: an active object moved under an inactive one turns
    // inactive here, with its descendants.
    RefreshActiveInHierarchy();
}

int GameObject::SiblingIndex() const {
    const auto& siblings = parent_ != nullptr ? parent_->children_ : scene_.Roots();
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(it - siblings.begin());
}

void GameObject::SetAsLastSibling() {
    if (parent_ == nullptr) {
        scene_.RemoveRoot(*this);
        scene_.AddRoot(*this);
        return;
    }
    parent_->DetachChild(this);
    parent_->children_.push_back(this);
}

GameObject* GameObject::FindChild(std::string_view name) const {
    // A child being destroyed is not returned itself, but its descendants are still searched.
    for (GameObject* child : children_) {
        if (child->name_ == name && !child->IsDestroying()) {
            return child;
        }
        if (GameObject* found = child->FindChild(name)) {
            return found;
        }
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    // Owner, component list and registration are all set before Awake, so Awake can already reach
    // its object and the components added earlier.
    added.owner_ = this;
    components_.push_back(std::move(component));
    scene_.Register(added);
    added.Awake();
}

void GameObject::DetachChild(GameObject* child) {
    scene_.StructureChanged();
    std::erase(children_, child);
}

} // namespace platform
