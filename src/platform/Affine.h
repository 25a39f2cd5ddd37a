#pragma once

#include "platform/Vector2.h"

#include <cmath>
#include <numbers>

namespace platform {

// A 2D affine map (rotation, scale, translation) from a child's frame to its parent's.
struct Affine {
    float a = 1, b = 0; // first column: where the x axis goes
    float c = 0, d = 1; // second column: where the y axis goes
    float tx = 0, ty = 0;

    constexpr bool operator==(const Affine&) const = default;

    constexpr Vector2 Apply(Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    constexpr Vector2 ApplyVector(Vector2 v) const {
        return {a * v.x + c * v.y, b * v.x + d * v.y};
    }

    // This map after `inner`: first inner, then this.
    constexpr Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    Affine Inverse() const {
        const float det = a * d - b * c;
        if (det == 0.0f) {
            return {};
        }
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    // Translate, then rotate by `degrees` counter-clockwise, then scale: the usual order of a
    // scene node's local transform applied to a point.
    static Affine TRS(Vector2 translation, float degrees, Vector2 scale) {
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        const float cs = std::cos(radians), sn = std::sin(radians);
        return {cs * scale.x, sn * scale.x,  -sn * scale.y,
                cs * scale.y, translation.x, translation.y};
    }
};

} // namespace platform
