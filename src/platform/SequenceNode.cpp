#include "platform/SequenceNode.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace platform {

SequenceNode::SequenceNode() : TweenNode(0.0, Ease::Linear) {}

void SequenceNode::CheckOpen() const {
    if (HasStarted() || IsNested()) {
        throw std::logic_error("A sequence is built before it starts and before it joins another");
    }
}

double SequenceNode::CheckedTime(double at) {
    if (!std::isfinite(at) || at < 0.0) {
        throw std::invalid_argument("A time in a sequence must be a finite number of seconds >= 0, "
                                    "got " +
                                    std::to_string(at));
    }
    return at;
}

void SequenceNode::Add(Entry entry) {
    CheckOpen();
    if (entry.part) {
        TweenNode& part = *entry.part;
        if (&part == this) {
            throw std::logic_error("A sequence cannot contain itself");
        }
        if (part.IsNested()) {
            throw std::logic_error("The tween is already part of a sequence");
        }
        if (part.HasStarted()) {
            throw std::logic_error("A tween that has started cannot join a sequence");
        }
        if (part.IsEndless()) {
            throw std::logic_error("An endless tween cannot join a sequence");
        }
        part.MarkNested();
    }
    const double end = entry.start + (entry.part ? entry.part->TotalDuration() : 0.0);
    SetPassDuration(std::max(PassDuration(), end));
    // Kept in order of start time; entries starting together stay in the order they came.
    const auto at =
        std::upper_bound(entries_.begin(), entries_.end(), entry.start,
                         [](double start, const Entry& other) { return start < other.start; });
    entries_.insert(at, std::move(entry));
}

void SequenceNode::Append(std::shared_ptr<TweenNode> part) {
    const double start = PassDuration();
    Add({start, std::move(part), {}});
    lastAppendStart_ = start;
}

void SequenceNode::Join(std::shared_ptr<TweenNode> part) {
    Add({lastAppendStart_, std::move(part), {}});
}

void SequenceNode::Insert(double at, std::shared_ptr<TweenNode> part) {
    Add({CheckedTime(at), std::move(part), {}});
}

void SequenceNode::AppendInterval(double seconds) {
    CheckedTime(seconds);
    CheckOpen();
    SetPassDuration(PassDuration() + seconds);
}

void SequenceNode::AppendCallback(std::function<void()> callback) {
    Add({PassDuration(), nullptr, std::move(callback)});
}

void SequenceNode::InsertCallback(double at, std::function<void()> callback) {
    Add({CheckedTime(at), nullptr, std::move(callback)});
}

bool SequenceNode::TargetsAlive() const {
    return TweenNode::TargetsAlive() &&
           std::all_of(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return !e.part || e.part->TargetsAlive(); });
}

bool SequenceNode::Targets(const Object& target) const {
    return TweenNode::Targets(target) ||
           std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.part && e.part->Targets(target); });
}

bool SequenceNode::StillRunning() {
    if (IsFinished()) {
        return false;
    }
    if (!TargetsAlive()) {
        Kill();
        return false;
    }
    return true;
}

void SequenceNode::Render(float p) {
    // An overshooting ease would only run the parts into their clamps and fire the callbacks
    // at the end twice, so the sequence's own time stays inside the pass.
    const double now = std::clamp(static_cast<double>(p) * PassDuration(), 0.0, PassDuration());
    const double before = shownTime_;
    shownTime_ = now;
    if (now >= before) {
        // Forwards: callbacks in (before, now] fire, parts are shown in order of start so
        // that a later part starts from the end state of an earlier one.
        for (const Entry& entry : entries_) {
            if (entry.callback) {
                if (before < entry.start && entry.start <= now) {
                    entry.callback();
                    if (!StillRunning()) {
                        return;
                    }
                }
                continue;
            }
            if (now < entry.start) {
                // Not reached yet, or parked at its start by a rewind or a backward pass.
                continue;
            }
            const double total = entry.part->TotalDuration();
            double local = std::clamp(now - entry.start, 0.0, total);
            if (local + kTimeTolerance >= total) {
                local = total;
            }
            entry.part->GotoTime(local);
            if (local == total) {
                entry.part->FireComplete();
                if (!StillRunning()) {
                    return;
                }
            }
        }
        return;
    }
    // Backwards (a yo-yo pass): callbacks in [now, before) fire, parts are shown latest
    // first so that an earlier part has the last word on a value they share.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        const Entry& entry = *it;
        if (entry.callback) {
            if (now <= entry.start && entry.start < before) {
                entry.callback();
                if (!StillRunning()) {
                    return;
                }
            }
        } else if (entry.part->HasStarted()) {
            entry.part->GotoTime(std::clamp(now - entry.start, 0.0, entry.part->TotalDuration()));
        }
    }
}

void SequenceNode::Rewind() {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->part && it->part->HasStarted()) {
            it->part->GotoTime(0.0);
        }
    }
    shownTime_ = -1.0;
}

void SequenceNode::OnFinished() {
    for (const Entry& entry : entries_) {
        if (entry.part) {
            entry.part->Kill();
        }
    }
}

} // namespace platform
