#pragma once

#include "platform/TweenNode.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// A timeline of tweens and callbacks placed at times of their own: parts appended one after
// another, joined or inserted to run side by side, with pauses and callbacks in between. It
// plays as one tween, so it can loop, yo-yo and be completed like any other.
class SequenceNode final : public TweenNode {
public:
    SequenceNode();

    // Parts must be fresh: not yet moved, not in another sequence, not endless; otherwise
    // std::logic_error. Nothing can be added once the sequence has started.
    void Append(std::shared_ptr<TweenNode> part);
    // Runs `part` alongside the part appended last.
    void Join(std::shared_ptr<TweenNode> part);
    void Insert(double at, std::shared_ptr<TweenNode> part);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

    bool TargetsAlive() const override;
    bool Targets(const Object& target) const override;

protected:
    void Startup() override {}
    void Render(float p) override;
    void Rewind() override;
    void OnFinished() override;

private:
    struct Entry {
        double start;
        std::shared_ptr<TweenNode> part;
        std::function<void()> callback;
    };

    void Add(Entry entry);
    void CheckOpen() const;
    static double CheckedTime(double at);
    // After a callback: whether the sequence still runs (it may have been killed, or its
    // targets destroyed, by the callback).
    bool StillRunning();

    std::vector<Entry> entries_;
    double lastAppendStart_ = 0.0;
    double shownTime_ = -1.0;
};

} // namespace platform
