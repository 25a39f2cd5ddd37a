#pragma once

#include "platform/Ease.h"
#include "platform/LoopType.h"
#include "platform/Object.h"

#include <functional>
#include <memory>

namespace platform {

class TweenNode;

// A handle to a running tween, as the tween service hands it out. It owns nothing: keeping
// one does not keep the tween alive, and once the tween has finished or been killed every
// call on it does nothing, so a component may hold on to it safely. The setters chain:
//
//     tweens.Scale(marker, {0.8f, 0.8f}, 1.0f).SetEase(Ease::InOutQuad).SetLoops(-1,
//     LoopType::YoYo);
class Tween {
public:
    // An empty handle, as if to a tween long finished.
    Tween() = default;

    Tween& SetEase(Ease ease);
    // Waits this long before the first pass; the start value is read when the wait is over.
    // Delay and loops are set before the tween first moves and before it joins a sequence
    // (std::logic_error otherwise).
    Tween& SetDelay(float seconds);
    // `count` passes, or endless with -1; a yo-yo plays every second pass backwards.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs once, when the last pass ends or the tween is completed early. It does not run
    // when the tween is killed, when its targets are destroyed, or for an endless tween.
    Tween& OnComplete(std::function<void()> callback);
    // Also ties the tween to `owner`: once that is destroyed the tween stops silently. Value
    // tweens, which have no target of their own, use it to die with the object they animate.
    Tween& SetLink(const Object& owner);

    // Stops the tween where it stands, without its completion callback. A tween inside a
    // sequence is stopped through its sequence, so this does nothing for it.
    void Kill();
    // Still running (or waiting for its first frame).
    bool IsActive() const;

protected:
    explicit Tween(const std::shared_ptr<TweenNode>& node) : node_(node) {}
    // The tween while it runs; null once it has finished or been killed.
    std::shared_ptr<TweenNode> Live() const;

private:
    friend class TweenService;
    friend class TweenSequence;

    std::weak_ptr<TweenNode> node_;
};

} // namespace platform
