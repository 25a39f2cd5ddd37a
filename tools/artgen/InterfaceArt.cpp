/*
 * Paints the interface pictures with fixed pixel coordinates, each on a canvas of its own. Layers
 * go down from back to front, typically a shadow, a metal rim, a gradient face and a highlight, so
 * the order of the calls decides what stays visible. Pictures that stretch are created through
 * Sliced, which records a border; the others come from Blank and have none. Rounded corners and
 * ornaments have to stay inside those borders, so a changed radius or canvas size means checking
 * the border as well.
 */
#include "InterfaceArt.h"

#include "IconArt.h"
#include "Path.h"
#include "Pattern.h"
#include "Shade.h"

#include <cmath>
#include <numbers>

namespace artgen {

namespace {

constexpr Color GOLD = Color::Hex(0xffc83a);
constexpr Color INK = Color::Hex(0x141433);

Artwork Blank(std::string name, int w, int h) {
    return {
        std::move(name), Surface(w, h), {0.5, 0.5}, InterfaceArt::PIXELS_PER_UNIT, std::nullopt};
}

// The border marks the edge zones that keep their shape when the picture is stretched; only what
// lies between them is scaled.
Artwork Sliced(std::string name, int w, int h, Border border) {
    Artwork art = Blank(std::move(name), w, h);
    art.border = border;
    return art;
}

// A gold-trimmed plate: dark drop shadow, metal rim, gradient face and an inner highlight line.
void Plate(cairo_t* cr, Box box, double radius, double rim, Color top, Color bottom, Color trim) {
    // The shadow reaches the bottom of the box while the metal above it ends 5 pixels higher, so a
    // dark strip shows below the plate.
    Shade::Flat(cr, Path::RoundedRectFn(box.x, box.y + 4, box.w, box.h - 4, radius),
                BLACK.Alpha(0.35), BLACK, 0.0);
    Shade::Metal(cr, Path::RoundedRectFn(box.x + 1, box.y + 1, box.w - 2, box.h - 6, radius),
                 {box.x, box.y, box.w, box.h}, trim, 3.0);
    // The extra 5 pixels off the height match the raised lower edge of the metal, so the rim is
    // `rim` wide at the bottom too. For the window frame, a box of 248 with rim 14 gives a face
    // 220 wide and 215 high.
    const Box face{box.x + rim, box.y + rim, box.w - 2 * rim, box.h - 2 * rim - 5};
    // Taking the rim off the radius keeps the inner corners parallel to the outer ones: 44 and 14
    // give 30. The floor of 2 covers a rim as wide as the radius or wider.
    const double inner = std::fmax(2.0, radius - rim);
    Shade::Vertical(cr, Path::RoundedRectFn(face.x, face.y, face.w, face.h, inner), face, top,
                    bottom, trim.Darker(0.6), 2.5);
    Shade::Stroke(cr, Path::RoundedRectFn(face.x + 3, face.y + 3, face.w - 6, face.h - 6, inner),
                  WHITE.Alpha(0.12), 2.0);
}

// A glossy candy button face of `color` with a darker lip below it.
void ButtonFace(cairo_t* cr, Box box, double radius, Color color) {
    // The three layers end at different heights, which gives the button its depth. For a box at y
    // 4 with height 104, the face ends at 96, the lip at 106 and the shadow at 108.
    Shade::Flat(cr, Path::RoundedRectFn(box.x, box.y + 6, box.w, box.h - 6, radius),
                BLACK.Alpha(0.35), BLACK, 0.0);
    Shade::Flat(cr, Path::RoundedRectFn(box.x + 2, box.y + 8, box.w - 4, box.h - 10, radius),
                color.Darker(0.45), color.Darker(0.7), 3.0);
    const Box face{box.x + 2, box.y + 2, box.w - 4, box.h - 14};
    Shade::Vertical(cr, Path::RoundedRectFn(face.x, face.y, face.w, face.h, radius), face,
                    color.Lighter(0.35), color.Darker(0.12), color.Darker(0.7), 3.0);
    // Gloss band on the upper half.
    cairo_save(cr);
    // cairo_save does not cover the current path, so a leftover outline would be filled along with
    // the gloss band.
    cairo_new_path(cr);
    Path::RoundedRect(cr, face.x + 8, face.y + 5, face.w - 16, face.h * 0.45, radius * 0.7);
    // The gradient fades out over the top half of the face, close to where the band ends. A face
    // 90 high has its band end at 45.5 and the fade at 45.
    const Pattern gloss = Pattern::Linear(0, face.y, 0, face.y + face.h * 0.5,
                                          {{0.0, WHITE.Alpha(0.55)}, {1.0, WHITE.Alpha(0.08)}});
    gloss.Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

} // namespace

Artwork InterfaceArt::WindowFrame() {
    Artwork art = Sliced("WindowFrame", 256, 256, {64, 64, 64, 64});
    cairo_t* cr = art.image.Cr();
    Plate(cr, {4, 4, 248, 248}, 44, 14, Color::Hex(0x363b80), Color::Hex(0x1f2150), GOLD);
    // Rivets in the corners of the trim.
    for (const auto& [x, y] :
         {std::pair{22.0, 22.0}, {234.0, 22.0}, {22.0, 226.0}, {234.0, 226.0}}) {
        // With a radius of 7, the rivets lie wholly inside the 64 pixel corners and stay round
        // when the frame is stretched. The lower pair sits at 226 rather than 234 because the
        // plate's metal ends above its shadow.
        Shade::Metal(cr, Path::EllipseFn(x, y, 7, 7), {x - 7, y - 7, 14, 14}, GOLD.Lighter(0.2),
                     2.0);
    }
    return art;
}

Artwork InterfaceArt::Panel() {
    // The corner arcs end 24 pixels from the edge of the canvas, inside the border of 32.
    Artwork art = Sliced("Panel", 128, 128, {32, 32, 32, 32});
    Plate(art.image.Cr(), {2, 2, 124, 124}, 22, 6, Color::Hex(0x4a5196), Color::Hex(0x353a7a),
          Color::Hex(0x8f96d8));
    return art;
}

Artwork InterfaceArt::PanelInset() {
    Artwork art = Sliced("PanelInset", 128, 128, {28, 28, 28, 28});
    cairo_t* cr = art.image.Cr();
    const PathFn well = Path::RoundedRectFn(3, 3, 122, 122, 20);
    // The box carries only the vertical span of the gradient, from 3 to 125; x and width stay
    // zero, as in the similar calls below.
    Shade::Vertical(cr, well, {0, 3, 0, 122}, INK, Color::Hex(0x23245a), BLACK.Alpha(0.6), 3.0);
    // This stroke starts 5 pixels below the top of the well but only 3 above its bottom, so the
    // dark line weighs on the upper edge and the plate looks sunken.
    Shade::Stroke(cr, Path::RoundedRectFn(5, 8, 118, 114, 18), BLACK.Alpha(0.35), 4.0);
    Shade::Stroke(cr, Path::RoundedRectFn(2, 2, 124, 124, 21), WHITE.Alpha(0.15), 1.5);
    return art;
}

Artwork InterfaceArt::Button(std::string name, Color color) {
    // The lip takes room at the bottom, so the arcs of the face reach 38 pixels in from the top
    // but 48 from the bottom. The borders have to cover both.
    Artwork art = Sliced(std::move(name), 256, 112, {44, 40, 44, 52});
    ButtonFace(art.image.Cr(), {4, 4, 248, 104}, 32, color);
    return art;
}

// A circle cannot be nine-sliced without distortion, so this one has no border. The metal disc of
// radius 72 under the blue one of 60 leaves a ring of 12.
Artwork InterfaceArt::ButtonRound() {
    Artwork art = Blank("ButtonRound", 160, 160);
    cairo_t* cr = art.image.Cr();
    Shade::Flat(cr, Path::EllipseFn(80, 86, 74, 72), BLACK.Alpha(0.35), BLACK, 0.0);
    Shade::Metal(cr, Path::EllipseFn(80, 80, 72, 72), {8, 8, 144, 144}, GOLD, 3.0);
    const Color blue = Color::Hex(0x3a8cff);
    Shade::Body(cr, Path::EllipseFn(80, 80, 60, 60), {20, 20, 120, 120}, blue,
                {.highlight = 0.5, .gloss = 0.7, .outline = 3.0});
    return art;
}

Artwork InterfaceArt::ButtonClose() {
    Artwork art = Blank("ButtonClose", 112, 112);
    cairo_t* cr = art.image.Cr();
    Shade::Flat(cr, Path::EllipseFn(56, 60, 52, 50), BLACK.Alpha(0.35), BLACK, 0.0);
    Shade::Metal(cr, Path::EllipseFn(56, 56, 50, 50), {6, 6, 100, 100}, GOLD, 3.0);
    Shade::Body(cr, Path::EllipseFn(56, 56, 40, 40), {16, 16, 80, 80}, Color::Hex(0xe8383a),
                {.highlight = 0.5, .gloss = 0.6, .outline = 3.0});
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The wide dark cross has to come first; the white one on top then leaves a dark edge of (20 -
    // 12) / 2 = 4 pixels around it.
    for (const auto& [width, color] : {std::pair{20.0, Color::Hex(0x7a1010)}, {12.0, WHITE}}) {
        // cairo_stroke consumes the path, so both passes build the cross again.
        cairo_new_path(cr);
        cairo_move_to(cr, 40, 40);
        cairo_line_to(cr, 72, 72);
        cairo_move_to(cr, 72, 40);
        cairo_line_to(cr, 40, 72);
        color.Use(cr);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    return art;
}

Artwork InterfaceArt::Tab(bool active) {
    Artwork art = Sliced(active ? "TabActive" : "TabInactive", 224, 96, {40, 36, 40, 12});
    cairo_t* cr = art.image.Cr();
    // The first arc runs from the left side to the top and the second from the top to the right
    // side; cairo_arc draws the straight top edge between them by itself. The lower corners are
    // square and lie on the canvas edge at 96, so the tab has no gap beneath it.
    const PathFn shape = [](cairo_t* c) {
        cairo_move_to(c, 4, 96);
        cairo_line_to(c, 4, 34);
        cairo_arc(c, 34, 34, 30, std::numbers::pi, 1.5 * std::numbers::pi);
        cairo_arc(c, 190, 34, 30, 1.5 * std::numbers::pi, 2.0 * std::numbers::pi);
        cairo_line_to(c, 220, 96);
        cairo_close_path(c);
    };
    if (active) {
        Shade::Vertical(cr, shape, {0, 4, 0, 92}, Color::Hex(0x4a5196), Color::Hex(0x363b80), GOLD,
                        4.0);
        Shade::Gloss(cr, 112, 24, 80, 10, 0.35);
    } else {
        Shade::Vertical(cr, shape, {0, 4, 0, 92}, Color::Hex(0x2a2c5c), Color::Hex(0x1d1f44),
                        Color::Hex(0x6a6fa8), 3.0);
    }
    return art;
}

Artwork InterfaceArt::ProgressBarBackground() {
    Artwork art = Sliced("ProgressBarBackground", 256, 48, {24, 22, 24, 22});
    cairo_t* cr = art.image.Cr();
    // The radius of 23 is half the height of 46, which makes the ends full half circles.
    Shade::Metal(cr, Path::RoundedRectFn(1, 1, 254, 46, 23), {0, 0, 256, 48}, GOLD, 2.0);
    // This well measures 244 by 36, exactly the canvas of ProgressBarFill, so the two sizes have
    // to change together.
    Shade::Vertical(cr, Path::RoundedRectFn(6, 6, 244, 36, 18), {0, 6, 0, 36}, BLACK.Alpha(0.9),
                    Color::Hex(0x2a1a2a), BLACK, 2.0);
    return art;
}

Artwork InterfaceArt::ProgressBarFill(std::string name, Color color) {
    // Borders of 18 above and below use up the whole height of 36, so the bar is meant to stretch
    // in width only. They also just enclose the round ends, which stop at x 18.
    Artwork art = Sliced(std::move(name), 244, 36, {18, 18, 18, 18});
    cairo_t* cr = art.image.Cr();
    const PathFn bar = Path::RoundedRectFn(1, 1, 242, 34, 17);
    Shade::Vertical(cr, bar, {0, 1, 0, 34}, color.Lighter(0.4), color.Darker(0.25),
                    color.Darker(0.55), 2.0);
    cairo_save(cr);
    cairo_new_path(cr);
    Path::RoundedRect(cr, 10, 4, 224, 12, 6);
    WHITE.Alpha(0.35).Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    return art;
}

Artwork InterfaceArt::LevelPanel() {
    Artwork art = Blank("LevelPanel", 480, 160);
    cairo_t* cr = art.image.Cr();
    // A banner with pointed ends.
    const PathFn banner =
        Path::PolygonFn({{4, 80}, {44, 14}, {436, 14}, {476, 80}, {436, 146}, {44, 146}});
    Shade::Flat(
        cr,
        [](cairo_t* c) {
            // The banner's outline 6 pixels lower and drawn in by 2 at both ends, so the shadow
            // shows below and not at the sides.
            Path::Polygon(c, {{6, 86}, {46, 20}, {434, 20}, {474, 86}, {434, 152}, {46, 152}});
        },
        BLACK.Alpha(0.35), BLACK, 0.0);
    Shade::Metal(cr, banner, {0, 14, 480, 132}, GOLD, 3.0);
    const PathFn face =
        Path::PolygonFn({{24, 80}, {56, 28}, {424, 28}, {456, 80}, {424, 132}, {56, 132}});
    Shade::Vertical(cr, face, {0, 28, 0, 104}, Color::Hex(0x3a3f8a), Color::Hex(0x1d1f4a),
                    GOLD.Darker(0.6), 3.0);
    Shade::Gloss(cr, 240, 46, 170, 12, 0.3);
    return art;
}

Artwork InterfaceArt::CurrencyPlate() {
    Artwork art = Sliced("CurrencyPlate", 320, 88, {44, 40, 44, 44});
    cairo_t* cr = art.image.Cr();
    Shade::Flat(cr, Path::RoundedRectFn(4, 8, 312, 76, 38), BLACK.Alpha(0.3), BLACK, 0.0);
    // The radius is half the height of 74, and the round ends stop at x 41, inside the side
    // borders of 44.
    Shade::Vertical(cr, Path::RoundedRectFn(4, 4, 312, 74, 37), {0, 4, 0, 74},
                    Color::Hex(0x1d1f4a, 0.92), Color::Hex(0x101230, 0.92), Color::Hex(0x8f96d8),
                    3.0);
    Shade::Gloss(cr, 160, 18, 120, 8, 0.18);
    return art;
}

Artwork InterfaceArt::Arrow(bool forward) {
    Artwork art = Blank(forward ? "ArrowForward" : "ArrowBack", 112, 112);
    cairo_t* cr = art.image.Cr();
    cairo_save(cr);
    if (!forward) {
        // Moving first and flipping second maps x to 112 - x, so the tip at 100 lands on 12. The
        // other order would put the drawing left of the canvas.
        cairo_translate(cr, 112, 0);
        cairo_scale(cr, -1, 1);
    }
    // The low tension leaves the sides nearly straight and only softens them around the corners.
    const PathFn arrow = Path::SmoothFn({{30, 14}, {100, 56}, {30, 98}, {22, 90}, {22, 22}}, 0.35);
    Shade::Flat(
        cr,
        [](cairo_t* c) {
            Path::Smooth(c, {{30, 20}, {100, 62}, {30, 104}, {22, 96}, {22, 28}}, 0.35);
        },
        BLACK.Alpha(0.35), BLACK, 0.0);
    Shade::Metal(cr, arrow, {20, 14, 82, 84}, GOLD, 4.0);
    const PathFn inner = Path::SmoothFn({{38, 32}, {82, 56}, {38, 80}, {34, 74}, {34, 38}}, 0.35);
    Shade::Body(cr, inner, {34, 32, 48, 48}, Color::Hex(0x3a8cff),
                {.highlight = 0.5, .gloss = 0.5, .outline = 2.5});
    cairo_restore(cr);
    return art;
}

Artwork InterfaceArt::MarkerPulse() {
    Artwork art = Blank("MarkerPulse", 96, 96);
    cairo_t* cr = art.image.Cr();
    Shade::Glow(cr, 48, 48, 46, Color::Hex(0xffe27a, 0.7));
    // One chevron spans x - 8 to x + 22, so the pair covers 22 to 74 and is centred on 48.
    for (double x : {30.0, 52.0}) {
        const PathFn chevron = Path::PolygonFn(
            {{x - 8, 26}, {x + 2, 26}, {x + 22, 48}, {x + 2, 70}, {x - 8, 70}, {x + 12, 48}});
        Shade::Flat(cr, chevron, Color::Hex(0xfff3b0), Color::Hex(0xb36b00), 3.0);
    }
    return art;
}

Artwork InterfaceArt::Star(bool full) {
    Artwork art = Blank(full ? "StarFull" : "StarEmpty", 128, 128);
    cairo_t* cr = art.image.Cr();
    // Both states use this one outline, so a full star covers an empty one exactly. The centre
    // lies 4 pixels below the middle because a five-pointed star reaches 58 above its centre but
    // only about 47 below it.
    const PathFn star = [](cairo_t* c) { Path::Star(c, 64, 68, 58, 26, 5); };
    if (full) {
        Shade::Glow(cr, 64, 66, 64, Color::Hex(0xffe27a, 0.45));
        Shade::Metal(cr, star, {6, 10, 116, 112}, GOLD, 5.0);
        Shade::Sparkle(cr, 40, 38, 14);
    } else {
        Shade::Vertical(cr, star, {0, 10, 0, 112}, Color::Hex(0x3a3d6a), Color::Hex(0x1f2040),
                        Color::Hex(0x8f96d8), 5.0);
    }
    return art;
}

Artwork InterfaceArt::TutorialArrow() {
    Artwork art = Blank("TutorialArrow", 160, 192);
    // Cairo's y grows downwards and puts the tip at 184 of 192, whereas a pivot y of 0 means the
    // bottom edge.
    art.pivot = {0.5, 0.0}; // the tip, which points down at its target
    cairo_t* cr = art.image.Cr();
    const std::vector<Point> outline = {{52, 8},   {108, 8}, {108, 92}, {148, 92},
                                        {80, 184}, {12, 92}, {52, 92}};
    Shade::Flat(
        cr,
        [](cairo_t* c) {
            // The same outline moved by 4 to the right and 6 down; it has to follow changes to
            // `outline`.
            Path::Polygon(
                c, {{56, 14}, {112, 14}, {112, 98}, {152, 98}, {84, 190}, {16, 98}, {56, 98}});
        },
        BLACK.Alpha(0.3), BLACK, 0.0);
    Shade::Vertical(cr, Path::PolygonFn(outline), {0, 8, 0, 176}, Color::Hex(0xfff3a0),
                    Color::Hex(0xffa51a), Color::Hex(0x8a4a00), 7.0);
    Shade::Gloss(cr, 68, 40, 10, 26, 0.6);
    return art;
}

Artwork InterfaceArt::Ribbon() {
    Artwork art = Sliced("Ribbon", 512, 128, {96, 24, 96, 24});
    cairo_t* cr = art.image.Cr();
    const Color red = Color::Hex(0xd8323a);
    // Folded tails behind the band.
    for (double side : {-1.0, 1.0}) {
        // Mirrors offsets around the middle of the canvas: 200 becomes 56 on the left and 456 on
        // the right, so one set of points serves both tails.
        auto x = [side](double offset) { return 256 + side * offset; };
        const PathFn tail = Path::PolygonFn(
            {{x(200), 40}, {x(252), 40}, {x(226), 76}, {x(252), 112}, {x(200), 112}});
        Shade::Vertical(cr, tail, {0, 40, 0, 72}, red.Darker(0.2), red.Darker(0.45),
                        red.Darker(0.7), 3.0);
        // The dark triangle starts at y 96, where the band ends, and reads as the ribbon folding
        // behind it.
        Shade::Flat(cr, Path::PolygonFn({{x(200), 96}, {x(220), 112}, {x(200), 112}}),
                    red.Darker(0.6), red.Darker(0.7), 2.0);
    }
    // Painted after the tails, the band from 40 to 472 hides their inner ends at 56 and 456.
    const PathFn band = Path::RoundedRectFn(40, 16, 432, 80, 10);
    Shade::Vertical(cr, band, {0, 16, 0, 80}, red.Lighter(0.25), red.Darker(0.15), red.Darker(0.65),
                    4.0);
    Shade::Stroke(cr, Path::RoundedRectFn(50, 24, 412, 64, 6), GOLD.Alpha(0.9), 3.0);
    Shade::Gloss(cr, 256, 30, 180, 8, 0.35);
    return art;
}

Artwork InterfaceArt::Spotlight() {
    Artwork art = Blank("Spotlight", 256, 256);
    // cairo_paint covers the whole square, so the last stop has to be fully transparent; otherwise
    // the corners beyond radius 128 would show.
    const Pattern light = Pattern::Radial(
        128, 128, 128, {{0.0, WHITE}, {0.6, WHITE.Alpha(0.7)}, {1.0, WHITE.Alpha(0.0)}});
    light.Use(art.image.Cr());
    cairo_paint(art.image.Cr());
    return art;
}

Artwork InterfaceArt::LightRays() {
    Artwork art = Blank("LightRays", 512, 512);
    // The rays reach the canvas edge, and the smaller glow laid over them softens the centre where
    // they meet.
    IconArt::Rays(art.image.Cr(), 256, 256, 256, Color::Hex(0xfff3c0, 0.6), 16);
    Shade::Glow(art.image.Cr(), 256, 256, 180, Color::Hex(0xfff3c0, 0.5));
    return art;
}

} // namespace artgen
