/*
 * Draws faces and limbs onto a cairo context from plain position, size and colour values, keeping
 * no state between calls. Eyes and mouths share one pattern: fill the silhouette, turn it into a
 * clip, paint the inner details from back to front, then restore and stroke the outline. Details
 * may therefore overshoot the silhouette on purpose, and the order of the steps decides what
 * covers what. Horns and feet instead hand a path function to the shared body shading and add thin
 * lines on top. Proportions come largely from the radius, width or height passed in, so one
 * routine serves creatures of different sizes.
 */
#include "CreatureParts.h"

#include "Path.h"
#include "Pattern.h"
#include "Shade.h"

#include <cmath>
#include <numbers>

namespace artgen {

void CreatureParts::DrawEye(cairo_t* cr, const Eye& e) {
    const double r = e.radius;
    cairo_save(cr);
    if (e.glowing) {
        Shade::Glow(cr, e.x, e.y, r * 2.2, e.iris.Alpha(0.55));
    }
    // Sclera, shaded so the eye reads as a ball.
    const Pattern sclera =
        e.glowing ? Pattern::Radial(e.x - r * 0.2, e.y - r * 0.2, r * 1.1,
                                    {{0.0, WHITE}, {0.5, e.iris.Lighter(0.5)}, {1.0, e.iris}})
                  : Pattern::Radial(
                        e.x - r * 0.3, e.y - r * 0.35, r * 1.3,
                        {{0.0, WHITE}, {0.7, Color::Hex(0xf1eef5)}, {1.0, Color::Hex(0xb9b3c8)}});
    cairo_new_path(cr);
    Path::Ellipse(cr, e.x, e.y, r, r * 1.05);
    sclera.Use(cr);
    cairo_fill_preserve(cr);
    // From here until the restore everything is cut to the eyeball, so iris, lid and lights need
    // no exact edges of their own.
    cairo_clip(cr);
    if (!e.glowing) {
        // The look direction shifts the iris by at most 0.3 of the radius on each axis. With
        // radius 30 and lookX 1 it moves 9, and its own radius is 18.6, so it reaches 27.6 and
        // stays inside the ball. A full diagonal look reaches slightly past the edge, where the
        // clip trims it.
        const double ix = e.x + e.lookX * r * 0.3;
        const double iy = e.y + e.lookY * r * 0.3;
        const double ir = r * 0.62;
        const Pattern iris = Pattern::Radial(
            ix, iy + ir * 0.3, ir,
            {{0.0, e.iris.Lighter(0.45)}, {0.7, e.iris}, {1.0, e.iris.Darker(0.5)}});
        cairo_new_path(cr);
        cairo_arc(cr, ix, iy, ir, 0.0, 2.0 * std::numbers::pi);
        iris.Use(cr);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, ix, iy, ir * e.pupil, 0.0, 2.0 * std::numbers::pi);
        Color::Hex(0x120a18).Use(cr);
        cairo_fill(cr);
    }
    if (e.lid > 0.0) {
        // The lid line runs across the eye, lower at the nose side when slanted.
        const double side = e.rightSide ? -1.0 : 1.0;
        // The lid edge is measured down from the top of the eye, y being downward. Radius 30 with
        // lid 0.3 puts the outer end 12 above the centre, and a slant of 0.4 drops the inner end
        // by 12 to the centre itself.
        const double yOuter = e.y - r + 2.0 * r * e.lid;
        const double yInner = yOuter + e.lidSlant * r;
        // Both ends lie 1.2 radii out, beyond the eyeball, so the lid and its edge line span the
        // whole eye once clipped.
        const double xOuter = e.x - side * r * 1.2;
        const double xInner = e.x + side * r * 1.2;
        cairo_new_path(cr);
        cairo_move_to(cr, xOuter, e.y - r * 1.3);
        cairo_line_to(cr, xInner, e.y - r * 1.3);
        cairo_line_to(cr, xInner, yInner);
        cairo_line_to(cr, xOuter, yOuter);
        cairo_close_path(cr);
        const Pattern lid =
            Pattern::Linear(0.0, e.y - r, 0.0, yOuter,
                            {{0.0, e.lidColor.Lighter(0.15)}, {1.0, e.lidColor.Darker(0.1)}});
        lid.Use(cr);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, xOuter, yOuter);
        cairo_line_to(cr, xInner, yInner);
        e.outline.Use(cr);
        cairo_set_line_width(cr, r * 0.14);
        cairo_stroke(cr);
    }
    // Two catch lights make the eye wet and alive.
    cairo_new_path(cr);
    // Under a lid covering more than 0.3 the upper light slides down with it. At radius 30 and lid
    // 0.5 it sits 6 below the centre with radius 6, just touching an unslanted lid edge.
    cairo_arc(cr, e.x - r * 0.3, e.y - r * 0.3 + (e.lid > 0.3 ? r * e.lid : 0.0), r * 0.2, 0.0,
              2.0 * std::numbers::pi);
    WHITE.Alpha(0.95).Use(cr);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, e.x + r * 0.28, e.y + r * 0.35, r * 0.09, 0.0, 2.0 * std::numbers::pi);
    WHITE.Alpha(0.8).Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    // Stroked after the restore, because the clip would cut away the outer half of the line.
    Shade::Stroke(cr, Path::EllipseFn(e.x, e.y, r, r * 1.05), e.outline, r * 0.13);
}

void CreatureParts::DrawMouth(cairo_t* cr, const Mouth& m) {
    const double left = m.x - m.width / 2.0;
    const double right = m.x + m.width / 2.0;
    // A positive smile lifts the corners above m.y, a negative one drops them into a frown. Height
    // 50 and smile 0.3 raise them by 15.
    const double cornerY = m.y - m.height * m.smile;
    // One path serves the fill, the clip and the final outline, so the three cannot drift apart.
    const PathFn shape = [&](cairo_t* c) {
        cairo_move_to(c, left, cornerY);
        cairo_curve_to(c, m.x - m.width * 0.25, m.y + m.height * 0.05, m.x + m.width * 0.25,
                       m.y + m.height * 0.05, right, cornerY);
        cairo_curve_to(c, right - m.width * 0.1, m.y + m.height * 1.1, left + m.width * 0.1,
                       m.y + m.height * 1.1, left, cornerY);
        cairo_close_path(c);
    };
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    const Pattern inside = Pattern::Linear(0.0, m.y, 0.0, m.y + m.height,
                                           {{0.0, m.inside.Darker(0.4)}, {1.0, m.inside}});
    inside.Use(cr);
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Tongue.
    Shade::Flat(cr,
                Path::EllipseFn(m.x + m.width * 0.08, m.y + m.height * 0.95, m.width * 0.28,
                                m.height * 0.38),
                Color::Hex(0xe0576f), Color::Hex(0xb03050), 0.0);
    const Color tooth = Color::Hex(0xfbf7ea);
    const Color toothEdge = Color::Hex(0xc9bfa4);
    auto drawTooth = [&](double x, double y, double w, double h, bool down) {
        cairo_new_path(cr);
        cairo_move_to(cr, x - w / 2.0, y);
        cairo_line_to(cr, x + w / 2.0, y);
        cairo_line_to(cr, x, y + (down ? h : -h));
        cairo_close_path(cr);
        tooth.Use(cr);
        cairo_fill_preserve(cr);
        toothEdge.Use(cr);
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
    };
    // Teeth hang from the upper edge, which dips toward the middle.
    auto upperEdge = [&](double x) {
        // Runs from -1 at the left corner through 0 in the middle to 1 at the right, giving a
        // parabola that stands in for the Bezier edge. With corners 15 above m.y, the middle comes
        // out 1.5 above it.
        const double t = (x - m.x) / (m.width / 2.0);
        return cornerY + (m.y - cornerY) * (1.0 - t * t) * 0.9;
    };
    // Teeth share the middle 70 percent of the width, each centred in its slot. A slot is 0.7 of
    // the width divided by the count and a tooth about 0.625, which leaves small gaps. A count of
    // zero skips the loop and with it the divisions.
    for (int i = 0; i < m.teeth; ++i) {
        const double t = (i + 0.5) / m.teeth;
        const double x = left + m.width * (0.15 + 0.7 * t);
        // The base starts a little above the lip so that the clip hides it and no gap shows under
        // the edge.
        drawTooth(x, upperEdge(x) - 4.0, m.width / (m.teeth * 1.6), m.height * 0.25, true);
    }
    // Drawn after the small teeth, so the fangs cover any they overlap.
    if (m.fangs) {
        for (double side : {-1.0, 1.0}) {
            const double x = m.x + side * m.width * 0.28;
            drawTooth(x, upperEdge(x) - 6.0, m.width * 0.13, m.height * 0.5, true);
        }
    }
    if (m.lowerFangs) {
        for (double side : {-1.0, 1.0}) {
            const double x = m.x + side * m.width * 0.3;
            drawTooth(x, m.y + m.height * 0.95, m.width * 0.12, m.height * 0.45, false);
        }
    }
    cairo_restore(cr);
    Shade::Stroke(cr, shape, m.outline, std::fmax(3.0, m.height * 0.09));
}

void CreatureParts::DrawBrow(cairo_t* cr, double x, double y, double width, double tilt,
                             Color color) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The angle is in radians and positive turns clockwise on screen, lowering the right end. A
    // brow angled down toward the nose needs a positive tilt on the left of the face and a
    // negative one on the right.
    cairo_rotate(cr, tilt);
    cairo_new_path(cr);
    cairo_move_to(cr, -width / 2.0, width * 0.08);
    cairo_curve_to(cr, -width * 0.2, -width * 0.18, width * 0.2, -width * 0.16, width / 2.0,
                   -width * 0.02);
    cairo_curve_to(cr, width * 0.2, width * 0.02, -width * 0.2, 0.0, -width / 2.0, width * 0.08);
    cairo_close_path(cr);
    color.Use(cr);
    cairo_fill_preserve(cr);
    // A thin stroke in the fill colour with round joins softens the pointed ends.
    cairo_set_line_width(cr, 3.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void CreatureParts::DrawBlush(cairo_t* cr, double x, double y, double radius, Color color) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Squashing the axes before the pattern is set flattens the gradient together with the disc,
    // so the fade reaches zero exactly at the oval's rim.
    cairo_scale(cr, 1.0, 0.6);
    const Pattern blush =
        Pattern::Radial(0.0, 0.0, radius, {{0.0, color.Alpha(0.55)}, {1.0, color.Alpha(0.0)}});
    blush.Use(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0.0, 0.0, radius, 0.0, 2.0 * std::numbers::pi);
    cairo_fill(cr);
    cairo_restore(cr);
}

void CreatureParts::DrawHorn(cairo_t* cr, double baseX, double baseY, double tipX, double tipY,
                             double width, double bend, Color color) {
    const double dx = tipX - baseX;
    const double dy = tipY - baseY;
    const double length = std::hypot(dx, dy);
    // Unit normal to the line from base to tip, which must be distinct points because the length
    // divides. For a horn pointing straight up it is (1, 0), so a positive bend bows to the right.
    const double nx = -dy / length;
    const double ny = dx / length;
    const double midX = baseX + dx * 0.5 + nx * bend;
    const double midY = baseY + dy * 0.5 + ny * bend;
    const PathFn horn = [=](cairo_t* c) {
        cairo_move_to(c, baseX - nx * width / 2.0, baseY - ny * width / 2.0);
        // Repeating the tip as control point and end point draws both sides into one sharp point.
        cairo_curve_to(c, midX - nx * width * 0.3, midY - ny * width * 0.3, tipX, tipY, tipX, tipY);
        cairo_curve_to(c, tipX, tipY, midX + nx * width * 0.3, midY + ny * width * 0.3,
                       baseX + nx * width / 2.0, baseY + ny * width / 2.0);
        cairo_close_path(c);
    };
    // The margin is needed because the base corners lie half a width to either side of the base
    // point.
    const Box box{std::fmin(baseX, tipX) - width, std::fmin(baseY, tipY) - width,
                  std::fabs(dx) + 2.0 * width, std::fabs(dy) + 2.0 * width};
    Shade::Body(cr, horn, box, color, {.gloss = 0.35, .outline = 4.5});
    // Growth rings.
    cairo_save(cr);
    cairo_new_path(cr);
    horn(cr);
    cairo_clip(cr);
    color.Darker(0.35).Alpha(0.6).Use(cr);
    cairo_set_line_width(cr, 2.5);
    for (double t : {0.25, 0.45, 0.62}) {
        const double px = baseX + dx * t + nx * bend * 4.0 * t * (1.0 - t);
        const double py = baseY + dy * t + ny * bend * 4.0 * t * (1.0 - t);
        cairo_new_path(cr);
        // Each ring is drawn two widths long across the horn, and the clip trims it to the
        // narrowing sides.
        cairo_move_to(cr, px - nx * width, py - ny * width);
        cairo_line_to(cr, px + nx * width, py + ny * width);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void CreatureParts::DrawFoot(cairo_t* cr, double x, double groundY, double width, double height,
                             Color color, int toes) {
    const PathFn foot = [=](cairo_t* c) {
        cairo_move_to(c, x - width / 2.0, groundY);
        // The controls sit at 1.1 heights, but a curve like this rises to three quarters of that,
        // so a height of 40 gives a foot 33 tall. Closing the path makes the flat sole on the
        // ground line.
        cairo_curve_to(c, x - width / 2.0, groundY - height * 1.1, x + width / 2.0,
                       groundY - height * 1.1, x + width / 2.0, groundY);
        cairo_close_path(c);
    };
    Shade::Body(cr, foot, {x - width / 2.0, groundY - height, width, height}, color,
                {.gloss = 0.3, .outline = 5.0});
    color.Darker(0.6).Use(cr);
    cairo_set_line_width(cr, 3.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 1; i < toes; ++i) {
        const double tx = x - width / 2.0 + width * i / toes;
        cairo_new_path(cr);
        // Starting 2 above the ground leaves room for the round cap, which reaches 1.75 past the
        // end.
        cairo_move_to(cr, tx, groundY - 2.0);
        cairo_line_to(cr, tx, groundY - height * 0.35);
        cairo_stroke(cr);
    }
}

} // namespace artgen
