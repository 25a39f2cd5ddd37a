/*
 * Passes each builder call on to the sequence node behind the handle and returns the handle
 * itself, so calls chain. Each builder fetches the node first; when there is none the call does
 * nothing, and a finished part passed to it goes unnoticed.
 */
#include "platform/TweenSequence.h"

#include "platform/SequenceNode.h"

#include <stdexcept>

namespace platform {

TweenSequence::TweenSequence(const std::shared_ptr<SequenceNode>& node) : Tween(node) {}

std::shared_ptr<SequenceNode> TweenSequence::LiveSequence() const {
    // The unchecked cast holds because the only constructor that takes a node takes a
    // SequenceNode; a null from Live() stays null.
    return std::static_pointer_cast<SequenceNode>(Live());
}

std::shared_ptr<TweenNode> TweenSequence::LivePart(const Tween& part) {
    auto node = part.Live();
    if (!node) {
        throw std::logic_error("A tween that has finished cannot join a sequence");
    }
    return node;
}

TweenSequence& TweenSequence::Append(const Tween& part) {
    if (auto sequence = LiveSequence()) {
        // LivePart runs before the node's Append, so a finished part throws while the sequence is
        // still unchanged.
        sequence->Append(LivePart(part));
    }
    return *this;
}

TweenSequence& TweenSequence::Join(const Tween& part) {
    if (auto sequence = LiveSequence()) {
        sequence->Join(LivePart(part));
    }
    return *this;
}

TweenSequence& TweenSequence::Insert(float at, const Tween& part) {
    if (auto sequence = LiveSequence()) {
        sequence->Insert(at, LivePart(part));
    }
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    if (auto sequence = LiveSequence()) {
        sequence->AppendInterval(seconds);
    }
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    if (auto sequence = LiveSequence()) {
        sequence->AppendCallback(std::move(callback));
    }
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float at, std::function<void()> callback) {
    if (auto sequence = LiveSequence()) {
        sequence->InsertCallback(at, std::move(callback));
    }
    return *this;
}

} // namespace platform
