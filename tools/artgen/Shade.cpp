/*
 * Paints shapes with Cairo gradients, where a shape is a callback that adds its path to the
 * context. Filling, clipping and stroking consume the current path, so the methods clear it and
 * run the callback again whenever they need the shape anew. Effects that must stay inside a shape
 * are painted under a clip between a save and a restore, and outlines are stroked after the
 * restore.
 */
#include "Shade.h"

#include "Pattern.h"

#include <algorithm>
#include <cmath>

namespace artgen {

void Shade::Body(cairo_t* cr, const PathFn& path, Box box, Color base, Light light) {
    const double size = std::max(box.w, box.h);
    // The inner circle is a point off centre, which moves the highlight to the upper left. For a
    // 100 by 80 box at the origin the light sits at (35, 24) and the outer circle has a radius of
    // 75.
    const Pattern fill = Pattern::Radial(
        box.x + box.w * 0.35, box.y + box.h * 0.3, 0.0, box.CenterX(), box.CenterY(), size * 0.75,
        {{0.0, base.Lighter(light.highlight)}, {0.5, base}, {1.0, base.Darker(light.shadow)}});
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    fill.Use(cr);
    // Preserving the path lets the same shape become the clip, which keeps the rim and the gloss
    // inside it.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // A cool rim along the far edge keeps dark bodies readable on dark backgrounds.
    const Pattern rim = Pattern::Linear(box.x, box.y, box.x + box.w, box.y + box.h,
                                        {{0.0, base.Alpha(0.0)},
                                         {0.75, base.Alpha(0.0)},
                                         {1.0, base.Darker(light.shadow * 1.4).Alpha(0.55)}});
    rim.Use(cr);
    cairo_paint(cr);
    if (light.gloss > 0.0) {
        Gloss(cr, box.x + box.w * 0.32, box.y + box.h * 0.22, box.w * 0.2, box.h * 0.12,
              light.gloss, -0.5);
    }
    // The clip has to go before the outline is stroked, or the outer half of the line would be cut
    // off.
    cairo_restore(cr);
    if (light.outline > 0.0) {
        Stroke(cr, path, base.Darker(light.outlineDark), light.outline);
    }
}

void Shade::Flat(cairo_t* cr, const PathFn& path, Color fill, Color outline, double width) {
    cairo_new_path(cr);
    path(cr);
    fill.Use(cr);
    // The path is kept for the stroke, so the callback runs once here.
    if (width > 0.0) {
        cairo_fill_preserve(cr);
        outline.Use(cr);
        cairo_set_line_width(cr, width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void Shade::Vertical(cairo_t* cr, const PathFn& path, Box box, Color top, Color bottom,
                     Color outline, double width) {
    const Pattern fill =
        Pattern::Linear(0.0, box.y, 0.0, box.y + box.h, {{0.0, top}, {1.0, bottom}});
    cairo_new_path(cr);
    path(cr);
    fill.Use(cr);
    cairo_fill(cr);
    if (width > 0.0) {
        Stroke(cr, path, outline, width);
    }
}

void Shade::Metal(cairo_t* cr, const PathFn& path, Box box, Color base, double outline) {
    // The axis moves right by a quarter of the width on its way down, so the bands lie at a slant
    // instead of level.
    const Pattern metal = Pattern::Linear(box.x, box.y, box.x + box.w * 0.25, box.y + box.h,
                                          {{0.0, base.Lighter(0.7)},
                                           {0.3, base.Lighter(0.15)},
                                           {0.55, base.Darker(0.2)},
                                           {0.72, base.Lighter(0.3)},
                                           {1.0, base.Darker(0.35)}});
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    metal.Use(cr);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    Gloss(cr, box.x + box.w * 0.3, box.y + box.h * 0.2, box.w * 0.22, box.h * 0.1, 0.75, -0.4);
    cairo_restore(cr);
    if (outline > 0.0) {
        Stroke(cr, path, base.Darker(0.6), outline);
    }
}

void Shade::Sparkle(cairo_t* cr, double cx, double cy, double size, Color color) {
    // The halo goes down first so that the star lies on top of it.
    Glow(cr, cx, cy, size * 0.9, color.Alpha(0.5 * color.a));
    cairo_new_path(cr);
    Path::SoftStar(cr, cx, cy, size, size * 0.18, 4);
    color.Use(cr);
    cairo_fill(cr);
}

void Shade::Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha,
                  double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    // A unit circle stretched by rx and ry becomes the ellipse. The gradient is set after the
    // transform, so it is stretched and turned with the circle. Neither radius may be zero, since
    // Cairo rejects such a scale and puts the context in an error state.
    cairo_scale(cr, rx, ry);
    const Pattern gloss = Pattern::Radial(
        0.0, 0.0, 1.0,
        {{0.0, WHITE.Alpha(alpha)}, {0.6, WHITE.Alpha(alpha * 0.55)}, {1.0, WHITE.Alpha(0.0)}});
    gloss.Use(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0.0, 0.0, 1.0, 0.0, 6.2832);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Shade::Glow(cairo_t* cr, double cx, double cy, double radius, Color color) {
    const Pattern glow = Pattern::Radial(
        cx, cy, radius,
        {{0.0, color}, {0.35, color.Alpha(color.a * 0.45)}, {1.0, color.Alpha(0.0)}});
    glow.Use(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0.0, 6.2832);
    cairo_fill(cr);
}

void Shade::BottomShadow(cairo_t* cr, const PathFn& path, double fromY, double toY, Color color) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    // Beyond its end points the gradient holds its end colours: clear above fromY, full colour
    // below toY. That is why the whole clip can be painted.
    const Pattern shadow =
        Pattern::Linear(0.0, fromY, 0.0, toY, {{0.0, color.Alpha(0.0)}, {1.0, color}});
    shadow.Use(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

// There is no save here, so the colour, line width, join and cap stay set on the context
// afterwards.
void Shade::Stroke(cairo_t* cr, const PathFn& path, Color color, double width) {
    cairo_new_path(cr);
    path(cr);
    color.Use(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

} // namespace artgen
