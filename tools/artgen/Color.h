/*
 * Derives new colours by linear interpolation and hands them to cairo as a source or a gradient
 * stop; a derivation returns a new value, so one base hue can feed many shades.
 */
#pragma once

#include <cairo.h>
#include <cstdint>

namespace artgen {

// A straight (not premultiplied) RGBA colour with the mixing operations the painters use to
// derive shades of one hue.
struct Color {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
    double a = 1.0;

    static constexpr Color Hex(std::uint32_t rgb, double alpha = 1.0) {
        return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
                alpha};
    }
    constexpr Color Mix(Color o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    // The target carries this colour's own alpha, so mixing towards white or black leaves the
    // opacity alone: a red of 0.5 with t 0.2 becomes 0.6.
    constexpr Color Lighter(double t) const { return Mix({1.0, 1.0, 1.0, a}, t); }
    constexpr Color Darker(double t) const { return Mix({0.0, 0.0, 0.0, a}, t); }
    constexpr Color Alpha(double alpha) const { return {r, g, b, alpha}; }

    void Use(cairo_t* cr) const { cairo_set_source_rgba(cr, r, g, b, a); }
    void AddStop(cairo_pattern_t* pattern, double offset) const {
        cairo_pattern_add_color_stop_rgba(pattern, offset, r, g, b, a);
    }
};

inline constexpr Color WHITE{1.0, 1.0, 1.0, 1.0};
inline constexpr Color BLACK{0.0, 0.0, 0.0, 1.0};

} // namespace artgen
