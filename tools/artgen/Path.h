#pragma once

#include <cairo.h>
#include <functional>
#include <vector>

namespace artgen {

// A point of a drawing, in pixels of the picture being drawn.
struct Point {
    double x = 0.0;
    double y = 0.0;
};

// A rectangle of a drawing, in pixels.
struct Box {
    double x = 0.0;
    double y = 0.0;
    double w = 0.0;
    double h = 0.0;

    double CenterX() const { return x + w / 2.0; }
    double CenterY() const { return y + h / 2.0; }
};

// Builds a shape's outline as the current Cairo path; painters pass one around to fill, stroke
// and clip the same shape.
using PathFn = std::function<void(cairo_t*)>;

// The outlines the painters are made of: the usual geometric ones and smooth closed curves
// through a list of points, which is how the creatures' organic shapes are drawn.
class Path {
public:
    static void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
    static void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
    static void Polygon(cairo_t* cr, const std::vector<Point>& points);
    // A closed Catmull-Rom curve through every point; tension 1 is the usual curve, lower is
    // tighter.
    static void Smooth(cairo_t* cr, const std::vector<Point>& points, double tension = 1.0);
    // An open Catmull-Rom curve from the first point to the last.
    static void SmoothOpen(cairo_t* cr, const std::vector<Point>& points, double tension = 1.0);
    static void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
                     double rotation = 0.0);
    // A star whose points are joined by curves instead of corners, for sparkles and bursts.
    static void SoftStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
                         double rotation = 0.0);

    static PathFn EllipseFn(double cx, double cy, double rx, double ry);
    static PathFn RoundedRectFn(double x, double y, double w, double h, double r);
    static PathFn SmoothFn(std::vector<Point> points, double tension = 1.0);
    static PathFn PolygonFn(std::vector<Point> points);
    // The points mirrored across the vertical line x = axis, for symmetric shapes drawn by
    // one half.
    static std::vector<Point> Mirror(const std::vector<Point>& half, double axis);
};

} // namespace artgen
