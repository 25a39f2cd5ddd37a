/*
 * Builds tweens from small read, write and mix functions and moves them once per Advance. A new
 * node waits in fresh_ until AdoptNew passes it to running_, the list that Advance and CompleteAll
 * walk by index. During a walk nodes are only marked finished; Sweep erases them once the
 * outermost pass is over, which passDepth_ tracks because callbacks may call back into the
 * service.
 */
#include "platform/TweenService.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/PropertyNode.h"
#include "platform/RectTransform.h"
#include "platform/SequenceNode.h"
#include "platform/SpriteRenderer.h"
#include "platform/Text.h"
#include "platform/Transform.h"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

// Mixes written so that 0 gives `from` and 1 gives `to` exactly, not merely close to them.
float MixFloat(float from, float to, float p) {
    // The shorter from + (to - from) * p can miss its end: from 1e8 to 1 the float difference
    // rounds to -1e8 and p = 1 would give 0, where this form gives 1. A p beyond 1 extrapolates: 0
    // to 10 at 1.1 gives 11.
    return from * (1.0f - p) + to * p;
}

Vector2 MixVector(const Vector2& from, const Vector2& to, float p) {
    return {MixFloat(from.x, to.x, p), MixFloat(from.y, to.y, p)};
}

Color MixColor(const Color& from, const Color& to, float p) {
    return {MixFloat(from.r, to.r, p), MixFloat(from.g, to.g, p), MixFloat(from.b, to.b, p),
            MixFloat(from.a, to.a, p)};
}

double CheckedDuration(float duration) {
    // The isfinite test also turns away NaN, which the comparison alone would let through. Zero is
    // accepted.
    if (!std::isfinite(duration) || duration < 0.0f) {
        throw std::invalid_argument("A tween duration must be a finite number of seconds >= 0, "
                                    "got " +
                                    std::to_string(duration));
    }
    return duration;
}

template <class Value>
std::shared_ptr<TweenNode>
MakeProperty(float duration, Value to, typename PropertyNode<Value>::Read read,
             typename PropertyNode<Value>::Write write, typename PropertyNode<Value>::Mix mix,
             const Object& target) {
    auto node = std::make_shared<PropertyNode<Value>>(
        CheckedDuration(duration), to, std::move(read), std::move(write), std::move(mix));
    // The read and write functions hold plain pointers into the target. The binding lets Advance
    // drop the tween before they are called on a destroyed object.
    node->Bind(target);
    return node;
}

} // namespace

TweenService::TweenService() = default;
TweenService::~TweenService() = default;

Tween TweenService::Start(std::shared_ptr<TweenNode> node) {
    fresh_.push_back(node);
    return Tween(node);
}

Tween TweenService::Scale(Transform& transform, Vector2 to, float duration) {
    Transform* t = &transform;
    return Start(MakeProperty<Vector2>(
        duration, to, [t] { return t->localScale; }, [t](const Vector2& v) { t->localScale = v; },
        MixVector, transform.Owner()));
}

Tween TweenService::Move(Transform& transform, Vector2 to, float duration) {
    Transform* t = &transform;
    return Start(MakeProperty<Vector2>(
        duration, to, [t] { return t->Position(); }, [t](const Vector2& v) { t->SetPosition(v); },
        MixVector, transform.Owner()));
}

Tween TweenService::MoveAnchored(RectTransform& rect, Vector2 to, float duration) {
    RectTransform* r = &rect;
    return Start(MakeProperty<Vector2>(
        duration, to, [r] { return r->anchoredPosition; },
        [r](const Vector2& v) { r->anchoredPosition = v; }, MixVector, rect.Owner()));
}

Tween TweenService::Jump(Transform& transform, Vector2 to, float height, int jumps,
                         float duration) {
    // Arguments are checked before a node exists, so a throw leaves nothing queued. The height may
    // be negative, which makes the hops dip below the line.
    if (jumps < 1) {
        throw std::invalid_argument("A jump tween needs at least one jump, got " +
                                    std::to_string(jumps));
    }
    if (!std::isfinite(height)) {
        throw std::invalid_argument("A jump height must be finite");
    }
    Transform* t = &transform;
    // Each hop is a parabola over its share of the way, zero at both ends, so the hops meet
    // the straight line between them and the last one ends on it, at `to`.
    auto arc = [height, jumps](const Vector2& from, const Vector2& end, float p) {
        const float hops = p * static_cast<float>(jumps);
        // The fraction is the position within the current hop. With 2 jumps, p = 0.25 gives hops =
        // 0.5 and f = 0.5, so the lift is height * 4 * 0.25, the full height; p = 1 gives f = 0
        // and no lift. An ease that overshoots to p = 1.1 gives f = 0.2 and starts another hop.
        const float f = hops - std::floor(hops);
        return MixVector(from, end, p) + Vector2{0.0f, height * 4.0f * f * (1.0f - f)};
    };
    return Start(MakeProperty<Vector2>(
        duration, to, [t] { return t->Position(); }, [t](const Vector2& v) { t->SetPosition(v); },
        arc, transform.Owner()));
}

Tween TweenService::Rotate(Transform& transform, float degrees, float duration) {
    Transform* t = &transform;
    // Degrees are mixed as plain numbers, without wrapping: from 350 to 10 the halfway point is
    // 180.
    return Start(MakeProperty<float>(
        duration, degrees, [t] { return t->localRotation; },
        [t](const float& v) { t->localRotation = v; }, MixFloat, transform.Owner()));
}

// Serves every type with a color field. The binding is to the component itself, not to its scene
// object. The template can stay in this file because the Tint overloads below are what instantiate
// it.
template <class Target> Tween TweenService::TintOf(Target& target, Color to, float duration) {
    Target* c = &target;
    return Start(MakeProperty<Color>(
        duration, to, [c] { return c->color; }, [c](const Color& v) { c->color = v; }, MixColor,
        target));
}

template <class Target> Tween TweenService::FadeOf(Target& target, float alpha, float duration) {
    Target* c = &target;
    // Reads and writes the alpha alone, so something else may change the other channels meanwhile.
    // A Tint on the same target writes alpha too, and whichever moves later in the pass wins.
    return Start(MakeProperty<float>(
        duration, alpha, [c] { return c->color.a; }, [c](const float& v) { c->color.a = v; },
        MixFloat, target));
}

Tween TweenService::Tint(Image& image, Color to, float duration) {
    return TintOf(image, to, duration);
}
Tween TweenService::Tint(Text& text, Color to, float duration) {
    return TintOf(text, to, duration);
}
Tween TweenService::Tint(SpriteRenderer& renderer, Color to, float duration) {
    return TintOf(renderer, to, duration);
}
Tween TweenService::Fade(Image& image, float alpha, float duration) {
    return FadeOf(image, alpha, duration);
}
Tween TweenService::Fade(Text& text, float alpha, float duration) {
    return FadeOf(text, alpha, duration);
}
Tween TweenService::Fade(SpriteRenderer& renderer, float alpha, float duration) {
    return FadeOf(renderer, alpha, duration);
}

Tween TweenService::Value(float from, float to, float duration, std::function<void(float)> step) {
    // An empty function would otherwise throw only when first called, inside a later pass and far
    // from the caller who passed it.
    if (!step) {
        throw std::invalid_argument("A value tween needs a step callback");
    }
    // The start value is a captured constant, and there is no object to bind, so this bypasses
    // MakeProperty.
    return Start(std::make_shared<PropertyNode<float>>(
        CheckedDuration(duration), to, [from] { return from; }, std::move(step), MixFloat));
}

TweenSequence TweenService::NewSequence() {
    auto node = std::make_shared<SequenceNode>();
    // Queued here directly because Start hands back a plain Tween, which lacks the builder
    // methods.
    fresh_.push_back(node);
    return TweenSequence(node);
}

void TweenService::AdoptNew() {
    for (auto& node : fresh_) {
        // Tweens killed before their first frame and parts taken by a sequence are left out here;
        // the sequence holds and drives its parts from then on.
        if (node->IsPlaying()) {
            running_.push_back(std::move(node));
        }
    }
    fresh_.clear();
}

void TweenService::Sweep() {
    // Erasing during a walk would shift later tweens under the index, skipping some and leaving
    // count past the end. When a callback inside Advance calls CompleteAll, the inner Sweep finds
    // depth 1 and leaves the erasing to the outer one.
    if (passDepth_ == 0) {
        std::erase_if(running_, [](const auto& node) { return !node->IsPlaying(); });
    }
}

void TweenService::Advance(double dt) {
    AdoptNew();
    ++passDepth_;
    // Tweens made during the pass wait in fresh_, so the list walked here does not grow.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy: a callback ending all tweens may grow the list while this one runs.
        const std::shared_ptr<TweenNode> node = running_[i];
        // The callback of an earlier tween in this same pass may have ended this one.
        if (!node->IsPlaying()) {
            continue;
        }
        if (!node->TargetsAlive()) {
            node->Kill();
            continue;
        }
        try {
            node->Play(dt);
        } catch (const std::exception& error) {
            failures_.Write(std::string("Exception in tween: ") + error.what());
            // Ending the tween keeps it from throwing again on every later frame; its completion
            // callback is not run.
            node->Kill();
        }
    }
    --passDepth_;
    Sweep();
}

void TweenService::CompleteAll() {
    AdoptNew();
    ++passDepth_;
    std::exception_ptr firstError;
    // Only the tweens running now: follow-ups started by their callbacks land in fresh_, so
    // this ends even when every callback starts another tween.
    const std::size_t count = running_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenNode> node = running_[i];
        if (!node->IsPlaying()) {
            continue;
        }
        try {
            // Finish checks the targets itself, so no TargetsAlive test is needed here as in
            // Advance.
            node->Finish();
        } catch (...) {
            if (!firstError) {
                firstError = std::current_exception();
            }
            // Finish may have thrown partway; this makes sure the tween does not stay playing.
            node->Kill();
        }
    }
    --passDepth_;
    Sweep();
    // Rethrown only after the depth is restored and the list swept, so a caller that catches the
    // error finds the service ready for the next pass.
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

void TweenService::KillTweensOf(const Object& target) {
    for (const auto* list : {&running_, &fresh_}) {
        for (const auto& node : *list) {
            if (node->IsPlaying() && node->Targets(target)) {
                // Only marks the node and leaves both lists as they are, so a tween callback may
                // call this in the middle of a pass. Searching fresh_ as well stops tweens that
                // have yet to make their first move.
                node->Kill();
            }
        }
    }
}

void TweenService::KillTweensOf(const Transform& transform) {
    // Transform tweens are bound to the owner, not to the transform, so the owner is what has to
    // be matched.
    KillTweensOf(transform.Owner());
}

std::size_t TweenService::ActiveCount() const {
    std::size_t count = 0;
    for (const auto* list : {&running_, &fresh_}) {
        for (const auto& node : *list) {
            // Finished nodes and sequence parts can linger in the lists until the next clean-up,
            // so list sizes would count too many: a new sequence of two tweens puts three nodes in
            // fresh_ but counts as 1.
            count += node->IsPlaying() ? 1 : 0;
        }
    }
    return count;
}

} // namespace platform
