/*
 * Sums and searches triangle lists with 2D cross products, so neither function depends on the
 * winding of a triangle. One or two leftover points at the end are ignored.
 */
#pragma once

#include "platform/Vector2.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace testsupport {

// Area and point tests on flat triangle lists (three points a triangle).
inline float Area(const std::vector<platform::Vector2>& triangles) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const platform::Vector2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Half the cross product is the signed area: (0,0), (2,0), (0,2) gives 4 / 2 = 2.
        // Overlapping triangles are counted twice.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2.0f;
    }
    return area;
}

inline bool Covers(const std::vector<platform::Vector2>& triangles, platform::Vector2 p) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const platform::Vector2 a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        const float d1 = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const float d2 = (c.x - b.x) * (p.y - b.y) - (c.y - b.y) * (p.x - b.x);
        const float d3 = (a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x);
        // Mixed signs mean p is outside. A zero counts for neither side, so points on an edge or
        // corner are covered.
        const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
        if (!(negative && positive)) {
            return true;
        }
    }
    return false;
}

} // namespace testsupport
