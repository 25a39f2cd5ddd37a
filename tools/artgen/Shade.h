#pragma once

#include "Color.h"
#include "Path.h"

#include <cairo.h>

namespace artgen {

// The lighting every painted shape shares: light from the upper left, a soft core shadow
// toward the lower right, a glossy highlight and a dark outline of the shape's own hue. Using
// it everywhere is what makes the creatures, icons and interface look like one game.
class Shade {
public:
    // How strongly a body is lit; the defaults suit round, soft creatures.
    struct Light {
        double highlight = 0.35;  // lightening at the lit side
        double shadow = 0.35;     // darkening at the far side
        double gloss = 0.55;      // opacity of the specular highlight, 0 for none
        double outline = 6.0;     // outline width in pixels, 0 for none
        double outlineDark = 0.6; // how much darker than the body the outline is
    };

    // Fills `path` (which lies in `box`) with `base` lit as a rounded volume and outlines it.
    static void Body(cairo_t* cr, const PathFn& path, Box box, Color base, Light light);
    static void Body(cairo_t* cr, const PathFn& path, Box box, Color base) {
        Body(cr, path, box, base, Light{});
    }
    // A flat fill with an outline, for small details that need no volume.
    static void Flat(cairo_t* cr, const PathFn& path, Color fill, Color outline, double width);
    // A vertical gradient fill with an outline, for metal, wood and interface plates.
    static void Vertical(cairo_t* cr, const PathFn& path, Box box, Color top, Color bottom,
                         Color outline, double width);
    // A polished metal fill: bright top, a dark band, a reflected light band low down, and
    // an outline; for gold coins, the golden monster and interface trim.
    static void Metal(cairo_t* cr, const PathFn& path, Box box, Color base, double outline);
    // A four-pointed twinkle with a soft glow, the sign of something shiny.
    static void Sparkle(cairo_t* cr, double cx, double cy, double size, Color color = WHITE);
    // A white specular highlight: an ellipse that fades out toward its rim.
    static void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha,
                      double angle = 0.0);
    // A halo of light around a point, for glowing eyes, magic and fire.
    static void Glow(cairo_t* cr, double cx, double cy, double radius, Color color);
    // Darkens the part of `path` below `fromY`, as if the shape shaded itself.
    static void BottomShadow(cairo_t* cr, const PathFn& path, double fromY, double toY,
                             Color color);
    static void Stroke(cairo_t* cr, const PathFn& path, Color color, double width);
};

} // namespace artgen
