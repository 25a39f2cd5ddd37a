#include "platform/sdl/FillGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

void AddRect(std::vector<Vector2>& out, float u0, float v0, float u1, float v1) {
    out.insert(out.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v0}, {u1, v1}, {u0, v1}});
}

// Where a ray from the centre at `angle` (radians clockwise from straight up) leaves the square.
Vector2 OnBorder(double angle) {
    const double dx = std::sin(angle), dy = std::cos(angle);
    const double reach = 0.5 / std::max(std::abs(dx), std::abs(dy));
    return {float(0.5 + dx * reach), float(0.5 + dy * reach)};
}

std::vector<Vector2> Radial(float amount) {
    constexpr double TURN = 2.0 * std::numbers::pi;
    const Vector2 centre{0.5f, 0.5f};
    const double end = amount * TURN;
    std::vector<Vector2> out;
    // The border is walked from twelve o'clock through each corner (at 45°, 135°, ...) to the
    // end angle; every stretch of it makes one triangle with the centre.
    double from = 0.0;
    for (int corner = 0; corner <= 4 && from < end; ++corner) {
        const double to = std::min(end, (corner + 0.5) * TURN / 4.0);
        if (to > from) {
            out.insert(out.end(), {centre, OnBorder(from), OnBorder(to)});
        }
        from = to;
    }
    return out;
}

} // namespace

std::vector<Vector2> FillGeometry::Triangles(Image::FillMethod method, float amount) {
    const float a = std::clamp(amount, 0.0f, 1.0f);
    std::vector<Vector2> out;
    switch (method) {
    case Image::FillMethod::None:
        AddRect(out, 0.0f, 0.0f, 1.0f, 1.0f);
        break;
    case Image::FillMethod::Horizontal:
        if (a > 0.0f) {
            AddRect(out, 0.0f, 0.0f, a, 1.0f);
        }
        break;
    case Image::FillMethod::Vertical:
        if (a > 0.0f) {
            AddRect(out, 0.0f, 0.0f, 1.0f, a);
        }
        break;
    case Image::FillMethod::Radial360:
        if (a > 0.0f) {
            out = Radial(a);
        }
        break;
    }
    return out;
}

} // namespace platform
