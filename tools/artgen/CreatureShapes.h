#pragma once

#include "Color.h"
#include "CreatureParts.h"
#include "Path.h"

#include <cairo.h>
#include <cstdint>
#include <vector>

namespace artgen {

// The body parts built along curves that the creatures share: limbs, tapering tentacles and
// tails, membrane wings, fluffy outlines, and a face's pair of eyes.
class CreatureShapes {
public:
    // A pair of eyes mirrored about `centerX`, the right one slanted the other way.
    static void EyePair(cairo_t* cr, double centerX, CreatureParts::Eye eye, double spacing);
    // A limb as a thick rounded stroke with an outline, for thin legs and arms.
    static void Limb(cairo_t* cr, const std::vector<Point>& points, double width, Color color);
    // A point on the Catmull-Rom curve through `points` at parameter t in [0, 1].
    static Point CurveAt(const std::vector<Point>& points, double t);
    // The outline of a limb that narrows from `baseWidth` to `tipWidth` along `spine`.
    static PathFn Tapered(const std::vector<Point>& spine, double baseWidth, double tipWidth);
    // The box around `points`, grown by `margin` on every side.
    static Box BoxOf(const std::vector<Point>& points, double margin);
    // A lit tapering limb (tentacle, tail, root, stalk), with suction cups if asked.
    static void Tentacle(cairo_t* cr, const std::vector<Point>& spine, double baseWidth,
                         double tipWidth, Color color, bool suckers);
    // A membrane wing with finger bones and a scalloped trailing edge, spread from a body
    // centred at `centerX`; side -1 is the left wing.
    static void Wing(cairo_t* cr, double centerX, double side, double shoulderY, double span,
                     double rise, Color membrane, Color bone);
    // An outline with `count` soft bumps around an ellipse: fur, foliage, clouds of smoke.
    static std::vector<Point> Fluffy(double cx, double cy, double rx, double ry, int count,
                                     double bump, std::uint64_t seed);
};

} // namespace artgen
