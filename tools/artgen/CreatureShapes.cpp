/*
 * Draws body parts from short lists of points, using static functions that share no state beyond
 * the cairo context they are handed. CurveAt evaluates the curve, Tapered samples it into two
 * offset edges, and Tentacle shades the resulting outline and places its suckers by evaluating the
 * same curve again. Tentacle and Wing both take their shading box from BoxOf. Coordinates are in
 * pixels with y growing downwards, so a wing's rise is subtracted.
 */
#include "CreatureShapes.h"

#include "Random.h"
#include "Shade.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {

constexpr double PI = std::numbers::pi;

} // namespace

using Eye = CreatureParts::Eye;

// The eye arrives by value and serves as a template: its own x is overwritten, and spacing is the
// distance between the two centres. With centerX 100 and spacing 40 the eyes land at 80 and 120.
// Only the side flag is changed on the right eye; lookX stays the same, so both look the same way.
void CreatureShapes::EyePair(cairo_t* cr, double centerX, Eye eye, double spacing) {
    Eye left = eye;
    left.x = centerX - spacing / 2.0;
    Eye right = eye;
    right.x = centerX + spacing / 2.0;
    right.rightSide = true;
    right.lookX = eye.lookX;
    CreatureParts::DrawEye(cr, left);
    CreatureParts::DrawEye(cr, right);
}

void CreatureShapes::Limb(cairo_t* cr, const std::vector<Point>& points, double width,
                          Color color) {
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_new_path(cr);
    Path::SmoothOpen(cr, points);
    color.Darker(0.6).Use(cr);
    // The dark stroke goes first and is 10 wider, which leaves a rim of 5 on each side once the
    // body colour covers its middle. The preserving strokes keep the path for the next pass.
    cairo_set_line_width(cr, width + 10.0);
    cairo_stroke_preserve(cr);
    color.Use(cr);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
    color.Lighter(0.35).Alpha(0.45).Use(cr);
    cairo_set_line_width(cr, width * 0.28);
    cairo_translate(cr, -width * 0.1, -width * 0.18);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Needs at least two points, because each segment reads both of its ends. The parameter is shared
// equally between segments, not by their length: with four points, t 0.5 scales to 1.5, which is
// halfway along the middle segment.
Point CreatureShapes::CurveAt(const std::vector<Point>& points, double t) {
    const int segments = static_cast<int>(points.size()) - 1;
    const double scaled = std::clamp(t, 0.0, 1.0) * segments;
    // At t 1 the scaled value equals the segment count, so the cap keeps i on the last segment and
    // u becomes 1, which yields the final point exactly.
    const int i = std::min(static_cast<int>(scaled), segments - 1);
    const double u = scaled - i;
    // The curve has no neighbour beyond either end, so the end point itself stands in for the
    // missing one.
    const Point p0 = points[std::max(i - 1, 0)];
    const Point p1 = points[i];
    const Point p2 = points[i + 1];
    const Point p3 = points[std::min(i + 2, segments)];
    auto blend = [u](double a, double b, double c, double d) {
        return 0.5 * ((2.0 * b) + (-a + c) * u + (2.0 * a - 5.0 * b + 4.0 * c - d) * u * u +
                      (-a + 3.0 * b - 3.0 * c + d) * u * u * u);
    };
    return {blend(p0.x, p1.x, p2.x, p3.x), blend(p0.y, p1.y, p2.y, p3.y)};
}

// Walks the spine in 40 steps and pushes each sample out to both sides along the normal by half
// the local width. The width changes linearly with t: from 40 to 10, the middle is 25 wide and
// each edge lies 12.5 from the spine.
PathFn CreatureShapes::Tapered(const std::vector<Point>& spine, double baseWidth, double tipWidth) {
    constexpr int STEPS = 40;
    std::vector<Point> left;
    std::vector<Point> right;
    for (int s = 0; s <= STEPS; ++s) {
        const double t = static_cast<double>(s) / STEPS;
        const Point p = CurveAt(spine, t);
        // The direction comes from two samples just around t; at the ends one of them is clamped,
        // so the difference becomes one-sided. The floor on the length avoids dividing by zero
        // where they coincide.
        const Point a = CurveAt(spine, std::max(0.0, t - 0.01));
        const Point b = CurveAt(spine, std::min(1.0, t + 0.01));
        const double length = std::max(1e-6, std::hypot(b.x - a.x, b.y - a.y));
        const double nx = -(b.y - a.y) / length;
        const double ny = (b.x - a.x) / length;
        const double half = (baseWidth + (tipWidth - baseWidth) * t) / 2.0;
        left.push_back({p.x + nx * half, p.y + ny * half});
        right.push_back({p.x - nx * half, p.y - ny * half});
    }
    // The edges are captured by copy, so the returned function stays valid after the spine is
    // gone.
    return [left, right, tipWidth](cairo_t* c) {
        cairo_move_to(c, left[0].x, left[0].y);
        for (const Point& p : left) {
            cairo_line_to(c, p.x, p.y);
        }
        const Point tipLeft = left.back();
        const Point tipRight = right.back();
        const double cx = (tipLeft.x + tipRight.x) / 2.0;
        const double cy = (tipLeft.y + tipRight.y) / 2.0;
        cairo_arc(c, cx, cy, tipWidth / 2.0, std::atan2(tipLeft.y - cy, tipLeft.x - cx),
                  std::atan2(tipLeft.y - cy, tipLeft.x - cx) + PI);
        // The second edge is walked from tip to base so that the outline forms one loop instead of
        // crossing itself.
        for (auto it = right.rbegin(); it != right.rend(); ++it) {
            cairo_line_to(c, it->x, it->y);
        }
        cairo_close_path(c);
    };
}

// Covers the given points only; a curve through them may bulge further, which the margin has to
// absorb. Points (10, 20) and (30, 50) with margin 5 give x 5, y 15, width 30, height 40. An empty
// list leaves the start values in place and gives a negative size.
Box CreatureShapes::BoxOf(const std::vector<Point>& points, double margin) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const Point& p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0 - margin, y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin};
}

void CreatureShapes::Tentacle(cairo_t* cr, const std::vector<Point>& spine, double baseWidth,
                              double tipWidth, Color color, bool suckers) {
    const PathFn shape = Tapered(spine, baseWidth, tipWidth);
    Shade::Body(cr, shape, BoxOf(spine, baseWidth / 2.0), color,
                {.highlight = 0.4, .gloss = 0.0, .outline = 5.0});
    if (suckers) {
        // Seven suckers from t 0.2 to 0.8 leave the base and the tip bare. Their radius follows
        // the same linear width as Tapered, so a change to the taper there must be repeated here.
        for (int i = 2; i < 9; ++i) {
            const double t = i / 10.0;
            const Point p = CurveAt(spine, t);
            const double r = (baseWidth + (tipWidth - baseWidth) * t) * 0.17;
            Shade::Flat(cr, Path::EllipseFn(p.x, p.y + r * 0.6, r, r * 0.8), color.Lighter(0.45),
                        color.Darker(0.45), 2.5);
        }
    }
}

void CreatureShapes::Wing(cairo_t* cr, double centerX, double side, double shoulderY, double span,
                          double rise, Color membrane, Color bone) {
    // Mirrors through side: x is a distance outwards from the body's centre line, so one set of
    // numbers serves both wings.
    auto at = [&](double x, double y) { return Point{centerX + side * x, y}; };
    const Point shoulder = at(60, shoulderY);
    const Point tip = at(span, shoulderY - rise);
    const std::array<Point, 3> fingers = {at(span * 0.92, shoulderY + 90),
                                          at(span * 0.62, shoulderY + 120),
                                          at(span * 0.3, shoulderY + 110)};
    // The copied helper still refers to this call's centerX and side, so the function must not be
    // kept after Wing returns.
    const PathFn shape = [=](cairo_t* c) {
        cairo_move_to(c, shoulder.x, shoulder.y);
        cairo_curve_to(c, at(span * 0.4, shoulderY - rise * 1.1).x, shoulderY - rise * 1.1,
                       at(span * 0.8, shoulderY - rise * 1.2).x, shoulderY - rise * 1.2, tip.x,
                       tip.y);
        Point from = tip;
        for (const Point& f : fingers) {
            // Both control points coincide, above the midpoint and slightly towards the body,
            // which pulls the membrane up between fingertips. The fingers must stay ordered from
            // the outermost inwards, as the outline arrives from the tip.
            const Point control{(from.x + f.x) / 2.0 - side * 4.0, (from.y + f.y) / 2.0 - 36.0};
            cairo_curve_to(c, control.x, control.y, control.x, control.y, f.x, f.y);
            from = f;
        }
        cairo_curve_to(c, at(50, shoulderY + 60).x, shoulderY + 60, shoulder.x, shoulder.y + 30,
                       shoulder.x, shoulder.y + 40);
        cairo_close_path(c);
    };
    Shade::Body(cr, shape, BoxOf({shoulder, tip, fingers[1]}, 20), membrane,
                {.highlight = 0.3, .gloss = 0.0, .outline = 5.0});
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const Point& f : fingers) {
        cairo_new_path(cr);
        cairo_move_to(cr, shoulder.x, shoulder.y + 10.0);
        cairo_curve_to(cr, (shoulder.x + f.x) / 2.0, tip.y + 20.0, f.x, (f.y + tip.y) / 2.0, f.x,
                       f.y);
        bone.Darker(0.5).Use(cr);
        cairo_set_line_width(cr, 9.0);
        cairo_stroke_preserve(cr);
        bone.Use(cr);
        cairo_set_line_width(cr, 5.0);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Returns points alternating between a bump and a dip, leaving the smoothing to the caller. With
// bump 0.2 the bumps reach 1.12 to 1.2 times the radius and the dips sit at 0.92. One random
// number is drawn per bump, so the same seed and count repeat the same outline.
std::vector<Point> CreatureShapes::Fluffy(double cx, double cy, double rx, double ry, int count,
                                          double bump, std::uint64_t seed) {
    Random random(seed);
    std::vector<Point> points;
    for (int i = 0; i < count * 2; ++i) {
        const double angle = 2.0 * PI * i / (count * 2);
        const double r = i % 2 == 0 ? 1.0 + bump * random.Range(0.6, 1.0) : 1.0 - bump * 0.4;
        points.push_back({cx + rx * r * std::cos(angle), cy + ry * r * std::sin(angle)});
    }
    return points;
}

} // namespace artgen
