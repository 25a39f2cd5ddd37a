#pragma once

#include <memory>

namespace platform {

// Base of everything the scene owns (objects and components). Each carries a life token, so
// handles to it can tell when it is gone.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // True from the moment Destroy was asked for; the object itself stays until the end of
    // the frame.
    bool IsDestroying() const { return destroying_; }

private:
    template <class T> friend class Ref;
    friend class Scene;

    std::shared_ptr<char> life_ = std::make_shared<char>(0);
    bool destroying_ = false;
};

// A weak handle to a scene object or component: it reads as empty once its target has been
// destroyed, so a component may remember another object across frames without dangling.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target) {
        if (target != nullptr) {
            life_ = static_cast<const Object*>(target)->life_;
        }
    }
    Ref(T& target) : Ref(&target) {}

    // The target, or null once it has been destroyed (or was never set).
    T* Get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    void Reset() { *this = Ref(); }

private:
    std::weak_ptr<char> life_;
    T* target_ = nullptr;
};

} // namespace platform
