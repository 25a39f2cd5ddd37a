#pragma once

#include "platform/Tween.h"

#include <functional>
#include <memory>

namespace platform {

class SequenceNode;

// A handle to a sequence: tweens played one after another or side by side, with pauses and
// callbacks, as one tween that loops and completes as a whole. Build it before its first
// frame; the parts must be fresh tweens (std::logic_error otherwise), which from then on play
// only inside the sequence. On a finished sequence the builders do nothing.
//
//     tweens.NewSequence()
//         .Append(tweens.Scale(marker, {0.8f, 0.8f}, 1.0f))
//         .Append(tweens.Scale(marker, {1.0f, 1.0f}, 1.0f))
//         .SetLoops(-1, LoopType::YoYo);
class TweenSequence : public Tween {
public:
    TweenSequence() = default;

    // Plays `part` after everything added so far.
    TweenSequence& Append(const Tween& part);
    // Plays `part` alongside the part appended last.
    TweenSequence& Join(const Tween& part);
    // Plays `part` from `at` seconds into the sequence, whatever else runs then.
    TweenSequence& Insert(float at, const Tween& part);
    TweenSequence& AppendInterval(float seconds);
    // Calls `callback` when the sequence gets past this point (in either direction of a yo-yo).
    TweenSequence& AppendCallback(std::function<void()> callback);
    TweenSequence& InsertCallback(float at, std::function<void()> callback);

private:
    friend class TweenService;

    explicit TweenSequence(const std::shared_ptr<SequenceNode>& node);
    std::shared_ptr<SequenceNode> LiveSequence() const;
    static std::shared_ptr<TweenNode> LivePart(const Tween& part);
};

} // namespace platform
