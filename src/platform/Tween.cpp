/*
 * Forwards each call on a handle to its node while that node exists and has not finished, and
 * otherwise does nothing. The setters return the handle either way, so a chain carries on.
 */
#include "platform/Tween.h"

#include "platform/TweenNode.h"

namespace platform {

std::shared_ptr<TweenNode> Tween::Live() const {
    // The locked pointer shares ownership, so the node stays valid for the caller even if its
    // other owners let go during the call.
    auto node = node_.lock();
    return node && !node->IsFinished() ? node : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto node = Live()) {
        node->SetEase(ease);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto node = Live()) {
        node->SetDelay(seconds);
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto node = Live()) {
        node->SetLoops(count, type);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto node = Live()) {
        node->SetOnComplete(std::move(callback));
    }
    return *this;
}

Tween& Tween::SetLink(const Object& owner) {
    if (auto node = Live()) {
        node->Bind(owner);
    }
    return *this;
}

void Tween::Kill() {
    if (auto node = Live(); node && !node->IsNested()) {
        node->Kill();
    }
}

bool Tween::IsActive() const {
    return Live() != nullptr;
}

} // namespace platform
