/*
 * Holds one Cairo gradient from its creation to its release. The static factories pass a fresh
 * Cairo pattern to the private constructor, which adds the colour stops, and Use then makes it the
 * source of a drawing context. An object can be moved but not copied, so one owner releases the
 * pattern.
 */
#pragma once

#include "Color.h"

#include <cairo.h>
#include <initializer_list>
#include <utility>

namespace artgen {

// An owned Cairo gradient, built from colour stops in one expression and set as a source.
class Pattern {
public:
    struct Stop {
        double offset;
        Color color;
    };

    static Pattern Linear(double x0, double y0, double x1, double y1,
                          std::initializer_list<Stop> stops) {
        return Pattern(cairo_pattern_create_linear(x0, y0, x1, y1), stops);
    }
    static Pattern Radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                          std::initializer_list<Stop> stops) {
        return Pattern(cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1), stops);
    }
    // A radial gradient around one centre.
    static Pattern Radial(double cx, double cy, double r, std::initializer_list<Stop> stops) {
        return Radial(cx, cy, 0.0, cx, cy, r, stops);
    }

    Pattern(const Pattern&) = delete;
    Pattern& operator=(const Pattern&) = delete;
    // The moved-from object is left with nullptr, which the destructor skips.
    Pattern(Pattern&& other) noexcept : pattern_(std::exchange(other.pattern_, nullptr)) {}
    ~Pattern() {
        if (pattern_ != nullptr) {
            cairo_pattern_destroy(pattern_);
        }
    }

    // Cairo takes its own reference to the source, so the Pattern may go away before the context
    // has finished with it.
    void Use(cairo_t* cr) const { cairo_set_source(cr, pattern_); }

private:
    Pattern(cairo_pattern_t* pattern, std::initializer_list<Stop> stops) : pattern_(pattern) {
        for (const Stop& stop : stops) {
            stop.color.AddStop(pattern_, stop.offset);
        }
    }

    cairo_pattern_t* pattern_;
};

} // namespace artgen
