/*
 * Takes one tween through its delay, passes and completion, turning a time into an eased fraction
 * for Render. Play adds the frame's time and seeks there; at the end Complete shows the last
 * state, marks the tween finished and then fires the callback. A step may finish the tween or
 * destroy its targets, so both are checked again afterwards.
 */
#include "platform/TweenNode.h"

#include "platform/Component.h"
#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace platform {

TweenNode::TweenNode(double passDuration, Ease ease) : passDuration_(passDuration), ease_(ease) {}

void TweenNode::CheckTimingOpen() const {
    if (started_ || nested_) {
        throw std::logic_error(
            "A tween's delay and loops are set before it starts and before it joins a sequence");
    }
}

void TweenNode::SetDelay(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0) {
        throw std::invalid_argument("A tween delay must be a finite number of seconds >= 0, got " +
                                    std::to_string(seconds));
    }
    CheckTimingOpen();
    delay_ = seconds;
}

void TweenNode::SetLoops(int count, LoopType type) {
    if (count == 0 || count < -1) {
        throw std::invalid_argument("Tween loops are -1 (endless) or at least 1, got " +
                                    std::to_string(count));
    }
    CheckTimingOpen();
    loops_ = count;
    loopType_ = type;
}

void TweenNode::Bind(const Object& object) {
    bindings_.emplace_back(object);
}

double TweenNode::TotalDuration() const {
    // A delay of 0.5 with three passes of 2 seconds gives 6.5. Infinity keeps an endless tween
    // from reaching its end in Play.
    return IsEndless() ? std::numeric_limits<double>::infinity() : delay_ + passDuration_ * loops_;
}

bool TweenNode::TargetsAlive() const {
    // With no bindings this is true, so an unbound tween counts as alive.
    return std::all_of(bindings_.begin(), bindings_.end(), [](const Ref<const Object>& bound) {
        const Object* object = bound.Get();
        return object != nullptr && !object->IsDestroying();
    });
}

bool TweenNode::Targets(const Object& target) const {
    return std::any_of(bindings_.begin(), bindings_.end(), [&](const Ref<const Object>& bound) {
        const Object* object = bound.Get();
        if (object == &target) {
            return true;
        }
        const auto* component = dynamic_cast<const Component*>(object);
        return component != nullptr &&
               static_cast<const Object*>(&component->GetGameObject()) == &target;
    });
}

void TweenNode::Play(double dt) {
    playTime_ += dt;
    Seek(playTime_);
    // The tolerance lets a sum of frame times that falls just short of the end complete in this
    // frame. finishAsked_ carries a Finish made during the step above.
    if (!finished_ && (finishAsked_ || playTime_ + kTimeTolerance >= TotalDuration())) {
        Complete();
    }
}

void TweenNode::Finish() {
    if (finished_) {
        return;
    }
    if (IsEndless() || !TargetsAlive()) {
        MarkFinished();
    } else if (busy_) {
        // Called from inside the tween's own step: completing now would seek within a seek, so
        // Play does it once the step returns.
        finishAsked_ = true;
    } else {
        Complete();
    }
}

void TweenNode::Complete() {
    // The tween's own step may have destroyed what it animates.
    if (!TargetsAlive()) {
        MarkFinished();
        return;
    }
    Seek(TotalDuration());
    if (finished_) {
        return;
    }
    // Marked before the callback runs, so a Finish called from it returns at once.
    MarkFinished();
    FireComplete();
}

void TweenNode::FireComplete() {
    if (completed_ || !TargetsAlive()) {
        return;
    }
    completed_ = true;
    if (onComplete_) {
        onComplete_();
    }
}

void TweenNode::MarkFinished() {
    if (!finished_) {
        finished_ = true;
        OnFinished();
    }
}

void TweenNode::Seek(double t) {
    // The destructor clears the flag even when a step throws.
    struct BusyScope {
        bool& busy;
        explicit BusyScope(bool& flag) : busy(flag) { busy = true; }
        ~BusyScope() { busy = false; }
    } scope(busy_);
    GotoTime(t);
}

void TweenNode::GotoTime(double t) {
    if (!started_) {
        if (t < delay_) {
            return;
        }
        started_ = true;
        Startup();
    } else if (t == shownTime_) {
        return;
    }
    shownTime_ = t;

    const double local = std::max(0.0, t - delay_);
    std::int64_t loop = 0;
    // Stays 1 for a pass of no length, which shows its end state.
    double u = 1.0;
    if (!IsEndless() && t >= TotalDuration()) {
        loop = loops_ - 1;
    } else if (passDuration_ > 0.0) {
        // With a delay of 1 and three passes of 2 seconds, t = 4 gives 1.5 passes: loop 1,
        // halfway. At t = 5 it is exactly 2, shown as the end of loop 1.
        const double passes = local / passDuration_;
        loop = static_cast<std::int64_t>(std::floor(passes));
        u = passes - static_cast<double>(loop);
        if (u == 0.0 && loop > 0) {
            // Exactly between two passes: show the end of the one just played.
            --loop;
            u = 1.0;
        }
    }
    if (loop != loop_) {
        // Leave the pass we were in at its edge, so its end state (and a sequence's callbacks
        // in it) are not skipped by a long frame.
        RenderPass(loop_, loop > loop_ ? 1.0 : 0.0);
        if (finished_) {
            return;
        }
        if (loop > loop_ && loopType_ == LoopType::Restart) {
            Rewind();
        }
        loop_ = loop;
    }
    RenderPass(loop, u);
}

void TweenNode::RenderPass(std::int64_t loop, double u) {
    // Pass 1 of a yo-yo at u = 0.25 is drawn at 0.75; mirroring before the ease makes it retrace
    // the same curve.
    const bool backwards = loopType_ == LoopType::YoYo && loop % 2 == 1;
    Render(ApplyEase(ease_, static_cast<float>(backwards ? 1.0 - u : u)));
}

} // namespace platform
