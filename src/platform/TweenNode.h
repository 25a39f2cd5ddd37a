#pragma once

#include "platform/Ease.h"
#include "platform/LoopType.h"
#include "platform/Object.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// One timeline of the tween service, a property tween or a sequence: it keeps the timing all
// tweens share (delay, length of a pass, loops, ease), the objects it is bound to and its
// completion callback; subclasses say what a point of a pass looks like. Game code reaches it
// through a Tween handle.
class TweenNode {
public:
    // Frame times summed up drift by rounding; a tween this close to its end has reached it.
    static constexpr double kTimeTolerance = 1e-9;

    TweenNode(double passDuration, Ease ease);
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;
    virtual ~TweenNode() = default;

    // Timing is fixed before the tween first moves and before it joins a sequence; changing
    // it later throws std::logic_error, bad values throw std::invalid_argument.
    void SetDelay(double seconds);
    void SetLoops(int count, LoopType type);
    void SetEase(Ease ease) { ease_ = ease; }
    void SetOnComplete(std::function<void()> callback) { onComplete_ = std::move(callback); }
    // Ties the tween to an object: once that is destroyed (or being destroyed) the tween stops
    // without touching anything and without callbacks.
    void Bind(const Object& object);

    bool IsEndless() const { return loops_ < 0; }
    // The delay plus every pass; infinite for an endless tween.
    double TotalDuration() const;
    bool HasStarted() const { return started_; }
    bool IsNested() const { return nested_; }
    bool IsFinished() const { return finished_; }
    // Still to be moved by the service: neither finished nor handed to a sequence.
    bool IsPlaying() const { return !finished_ && !nested_; }

    // Whether every object the tween is bound to (a sequence: every part too) is still there.
    virtual bool TargetsAlive() const;
    // Whether the tween is bound to `target` or, when `target` is a scene object, to one of
    // its components.
    virtual bool Targets(const Object& target) const;

    // The service's frame step: `dt` seconds on, completing the tween when its time is up.
    void Play(double dt);
    // Ends the tween now, as "complete every tween" wants: a finite one jumps to its end and
    // completes; an endless one, or one whose targets are gone, just stops. Asked from inside
    // the tween's own step (a sequence callback), it completes once that step is over.
    void Finish();
    // Stops the tween where it stands, without callbacks.
    void Kill() { MarkFinished(); }

    // Shows the state at `t` seconds from the tween's start, delay included. Sequences drive
    // their parts with it, forwards and backwards.
    void GotoTime(double t);
    // Marks the tween as a part of a sequence, which from now on drives it.
    void MarkNested() { nested_ = true; }
    // Runs the completion callback unless it ran before or the targets are gone.
    void FireComplete();

protected:
    // Captures the start values, when the tween first moves after its delay.
    virtual void Startup() = 0;
    // Shows point `p` of a pass: 0 its start, 1 its end (eased, so OutBack goes beyond 1).
    virtual void Render(float p) = 0;
    // Prepares the start of a restarted pass; only a sequence has anything to do.
    virtual void Rewind() {}
    // The tween has finished; a sequence lets its parts know.
    virtual void OnFinished() {}
    void SetPassDuration(double seconds) { passDuration_ = seconds; }
    double PassDuration() const { return passDuration_; }

private:
    void MarkFinished();
    void CheckTimingOpen() const;
    // GotoTime, with the tween marked busy so that a callback asking to finish it waits.
    void Seek(double t);
    void Complete();
    void RenderPass(std::int64_t loop, double u);

    double passDuration_;
    double delay_ = 0.0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    std::function<void()> onComplete_;
    std::vector<Ref<const Object>> bindings_;
    double playTime_ = 0.0;
    double shownTime_ = -1.0;
    std::int64_t loop_ = 0;
    bool started_ = false;
    bool nested_ = false;
    bool finished_ = false;
    bool completed_ = false;
    bool busy_ = false;
    bool finishAsked_ = false;
};

} // namespace platform
