/*
 * Adds outlines to the current Cairo path without filling or stroking them. The curved shapes
 * reduce to arcs or cubic Bezier segments, and the Fn variants wrap the same functions for
 * painters that draw a shape repeatedly.
 */
#include "Path.h"

#include <cmath>
#include <numbers>

namespace artgen {

void Path::Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The unit circle is stretched by the matrix, which is restored before anyone strokes the
    // path, so line widths stay even. Both radii must be non-zero, since Cairo rejects a zero
    // scale.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 2.0 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void Path::RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    const double pi = std::numbers::pi;
    // Limits the radius to half the shorter side: a box 46 high with r 30 gets 23. The straight
    // sides come from cairo_arc, which joins each arc to the one before.
    r = std::fmin(r, std::fmin(w, h) / 2.0);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -pi / 2.0, 0.0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0.0, pi / 2.0);
    cairo_arc(cr, x + r, y + h - r, r, pi / 2.0, pi);
    cairo_arc(cr, x + r, y + r, r, pi, 3.0 * pi / 2.0);
    cairo_close_path(cr);
}

void Path::Polygon(cairo_t* cr, const std::vector<Point>& points) {
    if (points.empty()) {
        return;
    }
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i) {
        cairo_line_to(cr, points[i].x, points[i].y);
    }
    cairo_close_path(cr);
}

namespace {

// One Catmull-Rom segment from p1 to p2 as a cubic Bezier curve.
void CurveSegment(cairo_t* cr, Point p0, Point p1, Point p2, Point p3, double tension) {
    // Tension 1 gives the usual Catmull-Rom handles; 0 puts them on the end points, which makes
    // straight lines.
    const double k = tension / 6.0;
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                   p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
}

} // namespace

void Path::Smooth(cairo_t* cr, const std::vector<Point>& points, double tension) {
    const std::size_t n = points.size();
    if (n < 3) {
        Polygon(cr, points);
        return;
    }
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 0; i < n; ++i) {
        // Indexes wrap around to close the curve. Adding n before subtracting 1 keeps the unsigned
        // index from underflowing at i = 0.
        CurveSegment(cr, points[(i + n - 1) % n], points[i], points[(i + 1) % n],
                     points[(i + 2) % n], tension);
    }
    cairo_close_path(cr);
}

void Path::SmoothOpen(cairo_t* cr, const std::vector<Point>& points, double tension) {
    const std::size_t n = points.size();
    if (n < 2) {
        return;
    }
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // The ends have no outer neighbour, so the end point itself is used twice.
        const Point p0 = i == 0 ? points[0] : points[i - 1];
        const Point p3 = i + 2 < n ? points[i + 2] : points[n - 1];
        CurveSegment(cr, p0, points[i], points[i + 1], p3, tension);
    }
}

void Path::Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
                double rotation) {
    std::vector<Point> corners;
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn back points the first tip upwards, as y grows downwards. Five points
        // give ten corners 36 degrees apart, alternating between the outer and inner radius.
        const double angle = rotation - std::numbers::pi / 2.0 + i * std::numbers::pi / points;
        const double r = i % 2 == 0 ? outer : inner;
        corners.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    Polygon(cr, corners);
}

void Path::SoftStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
                    double rotation) {
    const double step = std::numbers::pi / points;
    auto at = [&](double angle, double r) {
        return Point{cx + r * std::cos(angle), cy + r * std::sin(angle)};
    };
    const double start = rotation - std::numbers::pi / 2.0;
    const Point first = at(start, outer);
    cairo_move_to(cr, first.x, first.y);
    for (int i = 0; i < points; ++i) {
        const double tip = start + 2.0 * i * step;
        const Point valley = at(tip + step, inner * 0.6);
        const Point next = at(tip + 2.0 * step, outer);
        // Both handles share one valley point, so the curve bends towards it without reaching it,
        // and `inner` is not the actual depth.
        cairo_curve_to(cr, valley.x, valley.y, valley.x, valley.y, next.x, next.y);
    }
    cairo_close_path(cr);
}

PathFn Path::EllipseFn(double cx, double cy, double rx, double ry) {
    return [=](cairo_t* cr) { Ellipse(cr, cx, cy, rx, ry); };
}

PathFn Path::RoundedRectFn(double x, double y, double w, double h, double r) {
    return [=](cairo_t* cr) { RoundedRect(cr, x, y, w, h, r); };
}

PathFn Path::SmoothFn(std::vector<Point> points, double tension) {
    // The closure owns its points, so it may outlive the caller's list.
    return [points = std::move(points), tension](cairo_t* cr) { Smooth(cr, points, tension); };
}

PathFn Path::PolygonFn(std::vector<Point> points) {
    return [points = std::move(points)](cairo_t* cr) { Polygon(cr, points); };
}

std::vector<Point> Path::Mirror(const std::vector<Point>& half, double axis) {
    std::vector<Point> whole = half;
    // Walks backwards so the outline continues around the shape. With axis 50, (50, 0), (80, 40)
    // gains only (20, 40).
    for (auto it = half.rbegin(); it != half.rend(); ++it) {
        // A point on the axis is already in the first half; repeating it would kink the curve.
        if (std::fabs(it->x - axis) > 1e-6) {
            whole.push_back({2.0 * axis - it->x, it->y});
        }
    }
    return whole;
}

} // namespace artgen
