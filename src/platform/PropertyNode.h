#pragma once

#include "platform/TweenNode.h"

#include <functional>
#include <utility>

namespace platform {

// A tween of one value: it reads the start when it first moves, then writes the mix of start
// and end for every point of the way. The service builds one for each kind of tween (a scale,
// a colour, a jump, a plain value with a step callback).
template <class Value> class PropertyNode final : public TweenNode {
public:
    using Read = std::function<Value()>;
    using Write = std::function<void(const Value&)>;
    // The value at point `p` of the way from `from` to `to`; exactly `to` at 1.
    using Mix = std::function<Value(const Value& from, const Value& to, float p)>;

    PropertyNode(double duration, Value to, Read read, Write write, Mix mix)
        : TweenNode(duration, Ease::OutQuad), to_(std::move(to)), read_(std::move(read)),
          write_(std::move(write)), mix_(std::move(mix)) {}

protected:
    void Startup() override { from_ = read_(); }
    void Render(float p) override { write_(mix_(from_, to_, p)); }

private:
    Value from_{};
    Value to_;
    Read read_;
    Write write_;
    Mix mix_;
};

} // namespace platform
