/*
 * Composes icons and their plates from layered fills, always back to front: shadow, metal, panel,
 * then edge lines. The functions are independent apart from Card, which calls Rays for the light
 * behind its subject. Plate proportions are fractions of the width or radius, mixed with a few
 * fixed pixel offsets and line widths, so very small plates look heavier. The functions draw
 * straight onto the caller's context and may replace its current path and source.
 */
#include "IconArt.h"

#include "Pattern.h"
#include "Shade.h"

#include <array>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {

constexpr double PI = std::numbers::pi;

} // namespace

Color IconArt::TierColor(int tier) {
    static constexpr std::array<Color, 5> tiers = {Color::Hex(0xd08a4a), Color::Hex(0xc9d3e3),
                                                   Color::Hex(0xffc83a), Color::Hex(0xe8426a),
                                                   Color::Hex(0x6ee8ff)};
    // Tiers past the last colour start over, so 5 gives the same metal as 0 and the index stays
    // inside the table.
    return tiers[static_cast<std::size_t>(tier) % tiers.size()];
}

// Builds everything by stamping one silhouette repeatedly, so only its alpha matters. The shadow
// reaches 2.5 times the outline below the mask and 1.3 times to the sides: with an outline of 4,
// that is 10 and 5.2 pixels, for which the caller must leave room.
void IconArt::Emblem(cairo_t* cr, const Surface& mask, double x, double y, Color color,
                     double outline) {
    constexpr int RING = 16;
    cairo_save(cr);
    // Each stamp is faint, but they add up: where all sixteen overlap, the shadow is about 78
    // percent opaque, and it thins out towards the edge where fewer of them meet.
    BLACK.Alpha(0.09).Use(cr);
    for (int i = 0; i < RING; ++i) {
        const double angle = 2.0 * PI * i / RING;
        cairo_mask_surface(cr, mask.Get(), x + outline * 1.3 * std::cos(angle),
                           y + outline * 1.3 * std::sin(angle) + outline * 1.2);
    }
    color.Darker(0.72).Use(cr);
    // Sixteen copies, 22.5 degrees apart, merge into a silhouette that is larger by the outline
    // width. The fill must follow, as it covers the middle and leaves only the border dark.
    for (int i = 0; i < RING; ++i) {
        const double angle = 2.0 * PI * i / RING;
        cairo_mask_surface(cr, mask.Get(), x + outline * std::cos(angle),
                           y + outline * std::sin(angle));
    }
    const double size = mask.Height();
    const Pattern fill =
        Pattern::Linear(0.0, y, 0.0, y + size,
                        {{0.0, color.Lighter(0.55)}, {0.45, color}, {1.0, color.Darker(0.35)}});
    fill.Use(cr);
    cairo_mask_surface(cr, mask.Get(), x, y);
    // The gradient holds its first colour above 10 percent of the height and is transparent below
    // the middle, so the whole mask can be stamped again without touching the lower half.
    const Pattern shine = Pattern::Linear(0.0, y + size * 0.1, 0.0, y + size * 0.5,
                                          {{0.0, WHITE.Alpha(0.5)}, {1.0, WHITE.Alpha(0.0)}});
    shine.Use(cr);
    cairo_mask_surface(cr, mask.Get(), x, y);
    cairo_restore(cr);
}

void IconArt::Badge(cairo_t* cr, Box box, Color background, Color rim) {
    const double r = box.w * 0.2;
    const double inset = box.w * 0.07;
    // The shadow ends 5 pixels below the plate and 1 pixel below the box: for a height of 100 the
    // plate spans 2 to 96 and the shadow 5 to 101.
    Shade::Flat(cr, Path::RoundedRectFn(box.x + 2, box.y + 5, box.w - 4, box.h - 4, r),
                BLACK.Alpha(0.3), BLACK, 0.0);
    Shade::Metal(cr, Path::RoundedRectFn(box.x + 2, box.y + 2, box.w - 4, box.h - 6, r),
                 {box.x, box.y, box.w, box.h}, rim, 3.0);
    // The extra 4 pixels taken off the height match the plate, which stops 4 pixels above the
    // bottom of the box. A 100 by 100 box gives a panel from 7 to 93 across and 7 to 89 down.
    const Box inner{box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset - 4};
    // The inner circle has no radius and sits above the centre, so the brightest spot lies high
    // and the panel seems lit from above. On a roughly square panel the outer radius of 0.8 widths
    // reaches past the corners.
    const Pattern panel = Pattern::Radial(
        inner.CenterX(), inner.y + inner.h * 0.35, 0.0, inner.CenterX(), inner.CenterY(),
        inner.w * 0.8,
        {{0.0, background.Lighter(0.35)}, {0.6, background}, {1.0, background.Darker(0.45)}});
    cairo_new_path(cr);
    Path::RoundedRect(cr, inner.x, inner.y, inner.w, inner.h, r * 0.7);
    panel.Use(cr);
    cairo_fill(cr);
    Shade::Stroke(cr, Path::RoundedRectFn(inner.x, inner.y, inner.w, inner.h, r * 0.7),
                  rim.Darker(0.55), 2.5);
}

// The rim is what remains visible between 0.82 and 0.97 of the radius. The shadow keeps the full
// radius and is moved down by 5 percent, so it extends to 1.05 radii below the centre.
void IconArt::RoundBadge(cairo_t* cr, double cx, double cy, double radius, Color background,
                         Color rim) {
    Shade::Flat(cr, Path::EllipseFn(cx, cy + radius * 0.05, radius, radius), BLACK.Alpha(0.3),
                BLACK, 0.0);
    Shade::Metal(cr, Path::EllipseFn(cx, cy, radius * 0.97, radius * 0.97),
                 {cx - radius, cy - radius, 2 * radius, 2 * radius}, rim, 3.0);
    const double inner = radius * 0.82;
    const Pattern panel = Pattern::Radial(
        cx, cy - inner * 0.3, 0.0, cx, cy, inner * 1.05,
        {{0.0, background.Lighter(0.4)}, {0.6, background}, {1.0, background.Darker(0.45)}});
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, inner, 0.0, 2.0 * PI);
    panel.Use(cr);
    cairo_fill(cr);
    Shade::Stroke(cr, Path::EllipseFn(cx, cy, inner, inner), rim.Darker(0.55), 2.5);
}

void IconArt::Card(cairo_t* cr, Box box, Color background, Color frame) {
    const double r = box.w * 0.1;
    const double border = box.w * 0.06;
    Shade::Metal(cr, Path::RoundedRectFn(box.x + 2, box.y + 2, box.w - 4, box.h - 4, r),
                 {box.x, box.y, box.w, box.h}, frame, 4.0);
    // The panel gives up 16 percent of the height to the name strip. For a card of 200 by 300 the
    // border is 12, the panel runs from y 12 to 240 and the strip from 249 to 282, so changing one
    // fraction means checking the others.
    const Box inner{box.x + border, box.y + border, box.w - 2 * border,
                    box.h - 2 * border - box.h * 0.16};
    const Pattern panel = Pattern::Radial(
        inner.CenterX(), inner.y + inner.h * 0.4, 0.0, inner.CenterX(), inner.CenterY(),
        inner.h * 0.75,
        {{0.0, background.Lighter(0.45)}, {0.55, background}, {1.0, background.Darker(0.55)}});
    cairo_new_path(cr);
    Path::RoundedRect(cr, inner.x, inner.y, inner.w, inner.h, r * 0.6);
    panel.Use(cr);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    Path::RoundedRect(cr, inner.x, inner.y, inner.w, inner.h, r * 0.6);
    // The rays are as long as the panel is high and would spill over the frame without the clip.
    // The restore has to come before the edge is stroked, or the outer half of that line would be
    // cut off.
    cairo_clip(cr);
    Rays(cr, inner.CenterX(), inner.y + inner.h * 0.45, inner.h, WHITE.Alpha(0.18), 12);
    cairo_restore(cr);
    Shade::Stroke(cr, Path::RoundedRectFn(inner.x, inner.y, inner.w, inner.h, r * 0.6),
                  frame.Darker(0.6), 3.0);
    // Name strip.
    const Box strip{box.x + border, box.y + box.h - border - box.h * 0.13, box.w - 2 * border,
                    box.h * 0.11};
    Shade::Vertical(cr, Path::RoundedRectFn(strip.x, strip.y, strip.w, strip.h, strip.h / 2), strip,
                    Color::Hex(0x2b2440), Color::Hex(0x14101f), frame.Darker(0.6), 2.5);
    // Gems at the corners of the panel.
    for (const auto& [gx, gy] : std::array<std::array<double, 2>, 2>{
             {{box.x + box.w / 2.0, box.y + border * 0.5}, {box.x + box.w / 2.0, strip.y}}}) {
        // Both diamonds lie on the card's vertical centre line, one in the middle of the top
        // border and one on the upper edge of the strip. They come last so that they overlap the
        // lines beneath.
        Shade::Metal(cr,
                     Path::PolygonFn({{gx, gy - border * 0.7},
                                      {gx + border * 0.7, gy},
                                      {gx, gy + border * 0.7},
                                      {gx - border * 0.7, gy}}),
                     {gx - border, gy - border, 2 * border, 2 * border}, background.Lighter(0.2),
                     2.0);
    }
}

// Each ray fills 45 percent of its share of the circle: with 12 rays the share is 30 degrees and
// the ray 13.5 degrees wide. All are filled as one path with a gradient that vanishes at the
// radius, so their ends show no edge. A count of zero draws nothing.
void IconArt::Rays(cairo_t* cr, double cx, double cy, double radius, Color color, int count) {
    const Pattern fade = Pattern::Radial(cx, cy, radius, {{0.0, color}, {1.0, color.Alpha(0.0)}});
    cairo_new_path(cr);
    for (int i = 0; i < count; ++i) {
        const double a = 2.0 * PI * i / count;
        const double half = PI / count * 0.45;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + radius * std::cos(a - half), cy + radius * std::sin(a - half));
        cairo_line_to(cr, cx + radius * std::cos(a + half), cy + radius * std::sin(a + half));
        cairo_close_path(cr);
    }
    fade.Use(cr);
    cairo_fill(cr);
}

// Disc colour and sign are picked by the same remainder, so for kinds from 0 upwards they stay
// paired; 6 gives the same mark as 1.
void IconArt::Mark(cairo_t* cr, int kind, double cx, double cy, double r) {
    static constexpr std::array<Color, 5> discs = {Color::Hex(0x3cbf4a), Color::Hex(0xff7a1a),
                                                   Color::Hex(0x3a8cff), Color::Hex(0xffc21f),
                                                   Color::Hex(0xb44dff)};
    const Color disc = discs[static_cast<std::size_t>(kind) % discs.size()];
    Shade::Body(cr, Path::EllipseFn(cx, cy, r, r), {cx - r, cy - r, 2 * r, 2 * r}, disc,
                {.highlight = 0.45,
                 .gloss = 0.5,
                 .outline = std::fmax(2.0, r * 0.14),
                 .outlineDark = 0.65});
    // Signs are laid out in units of s around the centre. The widest reach is the crown's lower
    // corners at about 1.17 s, or 0.72 of the radius, which keeps every sign inside the disc.
    const double s = r * 0.62;
    PathFn sign;
    switch (kind % 5) {
    case 0:
        sign = Path::PolygonFn({{cx, cy - s},
                                {cx + s * 0.9, cy},
                                {cx + s * 0.35, cy},
                                {cx + s * 0.35, cy + s * 0.9},
                                {cx - s * 0.35, cy + s * 0.9},
                                {cx - s * 0.35, cy},
                                {cx - s * 0.9, cy}});
        break;
    case 1:
        sign = Path::SmoothFn({{cx, cy - s},
                               {cx + s * 0.3, cy - s * 0.3},
                               {cx + s * 0.7, cy + s * 0.2},
                               {cx + s * 0.45, cy + s * 0.85},
                               {cx, cy + s},
                               {cx - s * 0.45, cy + s * 0.85},
                               {cx - s * 0.7, cy + s * 0.2},
                               {cx - s * 0.2, cy - s * 0.1}},
                              0.8);
        break;
    case 2:
        sign = Path::PolygonFn({{cx + s * 0.2, cy - s},
                                {cx - s * 0.6, cy + s * 0.15},
                                {cx - s * 0.05, cy + s * 0.15},
                                {cx - s * 0.25, cy + s},
                                {cx + s * 0.6, cy - s * 0.2},
                                {cx + s * 0.05, cy - s * 0.2}});
        break;
    case 3:
        // The star is captured by value because the function runs only later, when Flat draws it.
        sign = [=](cairo_t* c) { Path::Star(c, cx, cy + s * 0.05, s, s * 0.45, 5); };
        break;
    default:
        sign = Path::PolygonFn({{cx - s, cy + s * 0.6},
                                {cx - s, cy - s * 0.5},
                                {cx - s * 0.45, cy},
                                {cx, cy - s * 0.8},
                                {cx + s * 0.45, cy},
                                {cx + s, cy - s * 0.5},
                                {cx + s, cy + s * 0.6}});
        break;
    }
    Shade::Flat(cr, sign, WHITE, disc.Darker(0.6), std::fmax(1.5, r * 0.1));
}

} // namespace artgen
