#pragma once

#include "platform/Color.h"
#include "platform/FailureLog.h"
#include "platform/Tween.h"
#include "platform/TweenSequence.h"
#include "platform/Vector2.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

class Image;
class RectTransform;
class SpriteRenderer;
class Text;
class Transform;
class TweenNode;

// The engine's value animations: tweens of scale, position, jumps, rotation, colour and alpha,
// plain values with a step callback, and sequences of them. The engine advances every tween
// once a frame, after the component updates, by the frame time.
//
// Each tween is bound to its target (the scene object of a transform, or the image, label or
// sprite renderer): once the target is destroyed, or is being destroyed this frame, the tween
// stops without touching it and without calling its callbacks. Tweens of inactive objects run
// on like any other.
//
// A tween reads its start value when it first moves and moves first in the Advance after the
// one under way when it was made: a tween started in a component's Update moves in that
// frame's tween pass, one started by a tween callback in the next frame's. Property tweens
// ease out (Ease::OutQuad) unless told otherwise; sequences run linearly. Bad arguments (a
// negative or non-finite duration, fewer than one jump) throw std::invalid_argument.
class TweenService {
public:
    TweenService();
    ~TweenService();
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;

    // Scales the transform's object to `to` (its local scale).
    Tween Scale(Transform& transform, Vector2 to, float duration);
    // Moves the object's origin to `to` in the root frame (world units, or window pixels for
    // interface elements) in a straight line.
    Tween Move(Transform& transform, Vector2 to, float duration);
    // Moves an interface element's anchored position to `to`.
    Tween MoveAnchored(RectTransform& rect, Vector2 to, float duration);
    // Moves the object to `to` in the root frame in `jumps` hops, each rising `height` above
    // the straight line; it lands exactly on `to`. Positions are not rounded along the way.
    Tween Jump(Transform& transform, Vector2 to, float height, int jumps, float duration);
    // Turns the object to `degrees` (its local rotation), the plain way from where it stands,
    // not the shortest one.
    Tween Rotate(Transform& transform, float degrees, float duration);
    // Changes the whole colour, alpha included.
    Tween Tint(Image& image, platform::Color to, float duration);
    Tween Tint(Text& text, platform::Color to, float duration);
    Tween Tint(SpriteRenderer& renderer, platform::Color to, float duration);
    // Changes only the alpha; the colour itself stays as it is.
    Tween Fade(Image& image, float alpha, float duration);
    Tween Fade(Text& text, float alpha, float duration);
    Tween Fade(SpriteRenderer& renderer, float alpha, float duration);
    // Runs a number from `from` to `to` and hands every step of it to `step`, the last one
    // exactly `to`. It has no target: SetLink ties it to the object it animates.
    Tween Value(float from, float to, float duration, std::function<void(float)> step);
    // An empty sequence, to be filled before the next frame.
    TweenSequence NewSequence();

    // The frame's tween pass: every running tween moves `dt` seconds on. An exception thrown
    // by a tween's callback is written to the log and ends that tween only.
    void Advance(double dt);

    // Ends every running tween: each finite one jumps to its end state (a sequence running
    // the callbacks it had still to reach), runs its completion callback and is removed;
    // endless ones are removed where they stand, without callbacks. Tweens started by those
    // callbacks are not ended: they are follow-ups, and they run from the next Advance. When
    // callbacks throw, every tween is still ended and the first error is rethrown afterwards.
    void CompleteAll();

    // Stops, without callbacks, every tween bound to `target` (for a scene object also those
    // of its components), including sequences with such a part.
    void KillTweensOf(const Object& target);
    void KillTweensOf(const Transform& transform);

    // Tweens still running or waiting for their first frame (sequences count once).
    std::size_t ActiveCount() const;

private:
    // Queues a new tween for the next pass and hands out its handle.
    Tween Start(std::shared_ptr<TweenNode> node);
    template <class Target> Tween TintOf(Target& target, platform::Color to, float duration);
    template <class Target> Tween FadeOf(Target& target, float alpha, float duration);
    // Tweens made since the last pass join it.
    void AdoptNew();
    // Drops finished tweens, once no pass is walking the list.
    void Sweep();

    std::vector<std::shared_ptr<TweenNode>> running_;
    std::vector<std::shared_ptr<TweenNode>> fresh_;
    int passDepth_ = 0;
    // A template that starts a failing tween every frame is logged once.
    FailureLog failures_;
};

} // namespace platform
