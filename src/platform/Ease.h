#pragma once

namespace platform {

// The shape of a tween's motion over its time: how far along the way it is at each share of
// its duration.
enum class Ease {
    Linear,
    InQuad,
    // Starts fast and settles softly: the default of property tweens.
    OutQuad,
    InOutQuad,
    // Overshoots the end a little and comes back, for things that pop into place.
    OutBack,
};

// The share of the way covered at share `t` of the time. The ends are exact (0 gives 0 and 1
// gives 1), so a finished tween lands on its end value; in between OutBack rises above 1.
inline float ApplyEase(Ease ease, float t) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2.0f - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::OutBack: {
        constexpr float overshoot = 1.70158f;
        const float u = t - 1.0f;
        return 1.0f + u * u * ((overshoot + 1.0f) * u + overshoot);
    }
    }
    return t;
}

} // namespace platform
