#pragma once

#include "platform/Image.h"
#include "platform/Vector2.h"

#include <vector>

namespace platform {

// The part of a picture an Image's fill shows, as triangles in the picture's unit square
// (u rightwards, v upwards, three points a triangle): horizontal fills grow from the left
// edge, vertical ones from the bottom, radial ones clockwise from twelve o'clock.
class FillGeometry {
public:
    // The shown part for `amount` (clamped to 0..1); the whole square without a fill method.
    static std::vector<Vector2> Triangles(Image::FillMethod method, float amount);
};

} // namespace platform
