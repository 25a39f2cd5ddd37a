/*
 * Paints the scrolling game's backdrops from code, one function per scene. The helpers paint
 * straight onto the Cairo context they are given, so the order of calls is the depth: sky first,
 * then far ridges, ground, nearer props and a vignette over everything. Scattered details come
 * from generators with fixed seeds, so they do not depend on the run. A table pairs each scene
 * with its name, and Count, Name and Draw all work from that table. Coordinates are pixels from
 * the top left with y growing downward.
 */
#include "BackgroundArt.h"

#include "Path.h"
#include "Pattern.h"
#include "Random.h"
#include "Shade.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace artgen {

namespace {

constexpr double W = BackgroundArt::WIDTH;
constexpr double H = BackgroundArt::HEIGHT;
// The scenes measure their layers from this line: far ridges start near or above it, while the
// ground edge starts 10 to 40 pixels below it.
constexpr double HORIZON = 470.0;
constexpr double PI = std::numbers::pi;

// Fills the whole surface, so a scene has to call it before anything else. The gradient reaches
// the horizon colour 40 pixels below HORIZON, at y 510.
void Sky(cairo_t* cr, Color top, Color middle, Color horizon) {
    const Pattern sky =
        Pattern::Linear(0, 0, 0, HORIZON + 40, {{0.0, top}, {0.6, middle}, {1.0, horizon}});
    sky.Use(cr);
    cairo_paint(cr);
}

// A silhouette across the picture: a jagged (mountains) or rolling (hills) top edge at about
// `baseY`, filled to the bottom with a vertical gradient.
void Ridge(cairo_t* cr, std::uint64_t seed, double baseY, double amplitude, int peaks, bool jagged,
           Color top, Color bottom, double gradientEnd = -1.0) {
    // Even points are peaks, 0.55 to 1.0 of the amplitude up, and odd points are valleys, at most
    // 0.3 up. With 3 peaks, count is 8 and gives nine points, five of them high. For baseY 450 and
    // amplitude 130 the peaks lie between y 320 and 378.5, the valleys between 411 and 450.
    Random random(seed);
    std::vector<Point> edge;
    const int count = peaks * 2 + 2;
    for (int i = 0; i <= count; ++i) {
        const double x = -40.0 + (W + 80.0) * i / count;
        // SnowCaps repeats these draws to find the same points, so the number, ranges and order of
        // the draws must change in both places together.
        const double up = (i % 2 == 0) ? random.Range(0.55, 1.0) : random.Range(0.0, 0.3);
        edge.push_back({x + random.Range(-10, 10), baseY - amplitude * up});
    }
    cairo_new_path(cr);
    if (jagged) {
        cairo_move_to(cr, edge[0].x, edge[0].y);
        for (const Point& p : edge) {
            cairo_line_to(cr, p.x, p.y);
        }
    } else {
        Path::SmoothOpen(cr, edge);
    }
    // The shape closes 40 pixels outside both sides and 10 below the picture. The end points shift
    // sideways by at most 10 pixels, so they stay outside and no gap shows at the borders.
    cairo_line_to(cr, W + 40, H + 10);
    cairo_line_to(cr, -40, H + 10);
    cairo_close_path(cr);
    // A gradientEnd that is not positive, such as the default -1, ends the gradient 160 pixels
    // below baseY.
    const Pattern fill =
        Pattern::Linear(0, baseY - amplitude, 0, gradientEnd > 0.0 ? gradientEnd : baseY + 160,
                        {{0.0, top}, {1.0, bottom}});
    fill.Use(cr);
    cairo_fill(cr);
}

// Snow caps along a jagged ridge drawn with the same seed.
void SnowCaps(cairo_t* cr, std::uint64_t seed, double baseY, double amplitude, int peaks) {
    // Recomputes the ridge's points instead of receiving them, so baseY, amplitude and peaks must
    // equal those given to Ridge, not just the seed. The caps follow straight slopes and therefore
    // suit the jagged form.
    Random random(seed);
    const int count = peaks * 2 + 2;
    std::vector<Point> edge;
    for (int i = 0; i <= count; ++i) {
        const double x = -40.0 + (W + 80.0) * i / count;
        const double up = (i % 2 == 0) ? random.Range(0.55, 1.0) : random.Range(0.0, 0.3);
        edge.push_back({x + random.Range(-10, 10), baseY - amplitude * up});
    }
    // Steps by two to visit the peaks alone, which sit at the even positions.
    for (std::size_t i = 0; i < edge.size(); i += 2) {
        const Point tip = edge[i];
        if (tip.y > baseY - amplitude * 0.5) {
            continue;
        }
        const double depth = amplitude * 0.28;
        // count is even, so the first and last points are both peaks with one neighbour missing; a
        // point 60 pixels out and 60 down takes its place.
        const Point left = i > 0 ? edge[i - 1] : Point{tip.x - 60, tip.y + 60};
        const Point right = i + 1 < edge.size() ? edge[i + 1] : Point{tip.x + 60, tip.y + 60};
        auto along = [&](Point to, double t) {
            return Point{tip.x + (to.x - tip.x) * t, tip.y + (to.y - tip.y) * t};
        };
        // The share of the slope at which it has dropped by `depth`. With amplitude 130 the depth
        // is 36.4, so a valley 91 pixels below the tip gives 0.4. The lower bound of 1.0 prevents
        // division by zero, and the 0.6 below keeps the cap off the valley.
        const double tl = depth / std::max(1.0, left.y - tip.y);
        const double tr = depth / std::max(1.0, right.y - tip.y);
        const Point a = along(left, std::min(0.6, tl));
        const Point b = along(right, std::min(0.6, tr));
        cairo_new_path(cr);
        cairo_move_to(cr, tip.x, tip.y);
        cairo_line_to(cr, a.x, a.y);
        // The two points pulled towards the tip and the lower one between them give the snow a
        // ragged bottom edge.
        cairo_line_to(cr, a.x + (tip.x - a.x) * 0.4, a.y - 6);
        cairo_line_to(cr, tip.x, tip.y + depth * 0.8);
        cairo_line_to(cr, b.x + (tip.x - b.x) * 0.4, b.y - 4);
        cairo_line_to(cr, b.x, b.y);
        cairo_close_path(cr);
        WHITE.Alpha(0.92).Use(cr);
        cairo_fill(cr);
    }
}

void Cloud(cairo_t* cr, double x, double y, double size, Color color) {
    // Each puff is an x offset, a y offset and a radius in units of `size`. At size 60 the first
    // one is centred 54 left and 9 down with radius 25.2.
    const std::vector<std::array<double, 3>> puffs = {{-0.9, 0.15, 0.42}, {-0.4, -0.2, 0.55},
                                                      {0.2, -0.35, 0.62}, {0.75, -0.05, 0.48},
                                                      {1.1, 0.2, 0.34},   {0.1, 0.2, 0.5}};
    cairo_save(cr);
    cairo_new_path(cr);
    for (const auto& [dx, dy, r] : puffs) {
        // Starts a separate piece for each circle; without it Cairo would join one arc to the next
        // with a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + dx * size, y + dy * size, r * size, 0, 2 * PI);
    }
    // The circles become one clip area that is painted once, so a translucent cloud does not
    // darken where its puffs overlap. The restore at the end lifts the clip again.
    cairo_clip(cr);
    const Pattern shade =
        Pattern::Linear(0, y - size * 0.9, 0, y + size * 0.6,
                        {{0.0, color.Lighter(0.5)}, {0.6, color}, {1.0, color.Darker(0.18)}});
    shade.Use(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The ground from a gently rolling edge at about `y` down to a darker foreground lip.
void Ground(cairo_t* cr, double y, Color far, Color near, Color clearing) {
    // The seed comes from y, so moving the ground also changes its outline: y 500 uses seed 500
    // here and 501 for the lip below.
    Ridge(cr, static_cast<std::uint64_t>(y), y + 14, 26, 2, false, far, near, H);
    // The patch where the enemy stands, lit a little.
    cairo_save(cr);
    cairo_translate(cr, W / 2, 640);
    // Squashes the circle of radius 250 into an ellipse 250 wide and 80 high on either side of its
    // centre, as a round patch looks on flat ground.
    cairo_scale(cr, 1.0, 0.32);
    // The middle stop scales the caller's own alpha, so a clearing of 0.6 falls to 0.36 at 70
    // percent of the radius and then to nothing, leaving no visible rim.
    const Pattern patch = Pattern::Radial(
        0, 0, 250,
        {{0.0, clearing}, {0.7, clearing.Alpha(clearing.a * 0.6)}, {1.0, clearing.Alpha(0.0)}});
    patch.Use(cr);
    cairo_paint(cr);
    cairo_restore(cr);
    // The lip goes over the ground and the patch, rising at most 86 pixels from the bottom edge.
    // Props that a scene draws after Ground stand in front of it.
    Ridge(cr, static_cast<std::uint64_t>(y) + 1, H - 40, 46, 2, false, near.Darker(0.12),
          near.Darker(0.35), H);
}

// The halos go down first, the wide one before the narrow one, so that the disc stays crisp on
// top. A radius of 46 gives halos of 184 and 82.8.
void Sun(cairo_t* cr, double x, double y, double r, Color color) {
    Shade::Glow(cr, x, y, r * 4.0, color.Alpha(0.35));
    Shade::Glow(cr, x, y, r * 1.8, color.Lighter(0.4).Alpha(0.6));
    Shade::Flat(cr, Path::EllipseFn(x, y, r, r), color.Lighter(0.6), color, 0.0);
}

// groundY is the foot of the trunk. The trunk is painted first and the five leaf blobs cover its
// top where they overlap it; the seed decides their places and sizes, so trees with different
// seeds get different crowns.
void RoundTree(cairo_t* cr, double x, double groundY, double size, Color leaves, Color trunk,
               std::uint64_t seed) {
    Shade::Vertical(
        cr, Path::RoundedRectFn(x - size * 0.1, groundY - size * 0.9, size * 0.2, size * 0.9, 4),
        {0, groundY - size, 0, size}, trunk.Lighter(0.1), trunk.Darker(0.3), trunk.Darker(0.5),
        2.0);
    Random random(seed);
    for (int i = 0; i < 5; ++i) {
        const double px = x + random.Range(-0.45, 0.45) * size;
        const double py = groundY - size * random.Range(0.95, 1.45);
        const double r = size * random.Range(0.32, 0.45);
        Shade::Body(cr, Path::EllipseFn(px, py, r, r * 0.9), {px - r, py - r, 2 * r, 2 * r}, leaves,
                    {.highlight = 0.3, .shadow = 0.3, .gloss = 0.0, .outline = 0.0});
    }
}

void Pine(cairo_t* cr, double x, double groundY, double size, Color needles, Color snow,
          bool snowy) {
    Shade::Flat(
        cr,
        Path::RoundedRectFn(x - size * 0.06, groundY - size * 0.25, size * 0.12, size * 0.25, 2),
        Color::Hex(0x5a3a24), Color::Hex(0x3a2414), 1.5);
    // Tiers are painted from the bottom up, so each covers the tip of the one below. They are half
    // a size tall but start 0.26 apart: the bottoms lie at 0.2, 0.46 and 0.72 of the size above
    // the ground, and the topmost tip at 1.22.
    for (int tier = 0; tier < 3; ++tier) {
        const double bottom = groundY - size * (0.2 + tier * 0.26);
        const double half = size * (0.42 - tier * 0.1);
        const PathFn layer =
            Path::PolygonFn({{x - half, bottom}, {x, bottom - size * 0.5}, {x + half, bottom}});
        Shade::Vertical(cr, layer, {0, bottom - size * 0.5, 0, size * 0.5}, needles.Lighter(0.15),
                        needles.Darker(0.25), needles.Darker(0.5), 2.0);
        // The snow shares the tier's tip. At 0.45 of the half width the tier's slope is 0.275 of
        // the size above its bottom, so the snow's outer corners at 0.28 lie almost exactly on the
        // slope.
        if (snowy) {
            Shade::Flat(cr,
                        Path::PolygonFn({{x - half * 0.45, bottom - size * 0.28},
                                         {x, bottom - size * 0.5},
                                         {x + half * 0.45, bottom - size * 0.28},
                                         {x + half * 0.2, bottom - size * 0.25},
                                         {x, bottom - size * 0.3},
                                         {x - half * 0.2, bottom - size * 0.25}}),
                        snow, snow, 0.0);
        }
    }
}

void GrassTufts(cairo_t* cr, std::uint64_t seed, int count, double yLow, double yHigh,
                Color color) {
    Random random(seed);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < count; ++i) {
        const double x = random.Range(0, W);
        const double y = random.Range(yLow, yHigh);
        // Tufts grow towards the viewer, from half size at yLow to one and a half at yHigh;
        // between 510 and 960 a tuft at 735 has scale 1. The lower bound of 1.0 keeps an empty
        // range from dividing by zero.
        const double scale = 0.5 + (y - yLow) / std::max(1.0, yHigh - yLow);
        // Five blades fan out from the middle one. The outermost tips lie 18 scaled pixels to
        // either side, and the colour lightens from left to right in steps of 0.1.
        for (int blade = -2; blade <= 2; ++blade) {
            cairo_new_path(cr);
            cairo_move_to(cr, x + blade * 3 * scale, y);
            cairo_curve_to(cr, x + blade * 4 * scale, y - 10 * scale, x + blade * 7 * scale,
                           y - 16 * scale, x + blade * 9 * scale, y - 20 * scale);
            color.Lighter(0.1 * (blade + 2)).Use(cr);
            cairo_set_line_width(cr, 3.0 * scale);
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);
}

void Rock(cairo_t* cr, double x, double y, double size, Color color, std::uint64_t seed) {
    Random random(seed);
    std::vector<Point> points;
    // The angles run from PI to 2 PI, where the sine is zero or negative, so these seven points
    // arch above y from left to right. The factor 0.75 flattens the arch, and the two points added
    // below lay a flat base along y. `size` is therefore half the width.
    for (int i = 0; i < 7; ++i) {
        const double a = PI + PI * i / 6.0;
        const double r = size * random.Range(0.75, 1.0);
        points.push_back({x + r * std::cos(a), y + r * std::sin(a) * 0.75});
    }
    points.push_back({x + size, y});
    points.push_back({x - size, y});
    Shade::Body(cr, Path::SmoothFn(points, 0.6), {x - size, y - size, 2 * size, size}, color,
                {.highlight = 0.35, .shadow = 0.4, .gloss = 0.15, .outline = 2.5});
}

void Bush(cairo_t* cr, double x, double y, double size, Color color, std::uint64_t seed) {
    Random random(seed);
    for (int i = 0; i < 4; ++i) {
        const double px = x + random.Range(-0.6, 0.6) * size;
        const double py = y - random.Range(0.2, 0.6) * size;
        const double r = size * random.Range(0.45, 0.65);
        Shade::Body(cr, Path::EllipseFn(px, py, r, r * 0.85), {px - r, py - r, 2 * r, 2 * r}, color,
                    {.highlight = 0.35, .shadow = 0.35, .gloss = 0.1, .outline = 2.5});
    }
}

void Flowers(cairo_t* cr, std::uint64_t seed, int count, double yLow, double yHigh) {
    Random random(seed);
    const std::array<Color, 4> colors = {Color::Hex(0xff6f8e), Color::Hex(0xffe14a), WHITE,
                                         Color::Hex(0xb48aff)};
    for (int i = 0; i < count; ++i) {
        const double x = random.Range(10, W - 10);
        const double y = random.Range(yLow, yHigh);
        // A skipped flower is not replaced, so `count` is an upper limit.
        if (std::fabs(x - W / 2) < 170 && y < 720) {
            continue; // keep the enemy's patch clear
        }
        const double r = 3.0 + 4.0 * (y - yLow) / std::max(1.0, yHigh - yLow);
        // The cast drops the fraction, so the draw picks entries 0 to 3; an upper end of 4 could
        // index past the last colour.
        const Color c = colors[static_cast<std::size_t>(random.Range(0, 3.99))];
        // Five petals stand 72 degrees apart around the centre, which is painted after them to
        // cover where they meet.
        for (int p = 0; p < 5; ++p) {
            const double a = 2 * PI * p / 5;
            Shade::Flat(cr,
                        Path::EllipseFn(x + r * std::cos(a), y + r * std::sin(a), r * 0.8, r * 0.8),
                        c, c.Darker(0.4), 1.0);
        }
        Shade::Flat(cr, Path::EllipseFn(x, y, r * 0.6, r * 0.6), Color::Hex(0xffb020),
                    Color::Hex(0xa06000), 1.0);
    }
}

void Vignette(cairo_t* cr, Color color) {
    const Pattern vignette = Pattern::Radial(W / 2, H * 0.55, H * 0.35, W / 2, H * 0.55, H * 0.8,
                                             {{0.0, color.Alpha(0.0)}, {1.0, color}});
    vignette.Use(cr);
    cairo_paint(cr);
}

// Scatters dots over the full width between two heights. With `glow` a halo four times the radius
// and half the alpha goes under each dot; the random draws are the same either way, so switching
// it does not move the dots.
void Specks(cairo_t* cr, std::uint64_t seed, int count, double yLow, double yHigh, double rLow,
            double rHigh, Color color, bool glow) {
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        const double x = random.Range(0, W);
        const double y = random.Range(yLow, yHigh);
        const double r = random.Range(rLow, rHigh);
        if (glow) {
            Shade::Glow(cr, x, y, r * 4, color.Alpha(color.a * 0.5));
        }
        Shade::Flat(cr, Path::EllipseFn(x, y, r, r), color, color, 0.0);
    }
}

void Meadow(cairo_t* cr) {
    Sky(cr, Color::Hex(0x3f9ee8), Color::Hex(0x8fd0f8), Color::Hex(0xe6f6ff));
    Sun(cr, 420, 150, 46, Color::Hex(0xfff2a0));
    Cloud(cr, 120, 150, 60, WHITE);
    Cloud(cr, 380, 270, 44, WHITE.Mix(Color::Hex(0xdbeeff), 0.3));
    Cloud(cr, 60, 330, 34, WHITE.Mix(Color::Hex(0xdbeeff), 0.4));
    Ridge(cr, 3, HORIZON - 20, 130, 3, true, Color::Hex(0x8fb4d8), Color::Hex(0xb9d6e8));
    // Takes the same seed, base, amplitude and peak count as the ridge above, and is painted
    // before the nearer hills so that these can cover it.
    SnowCaps(cr, 3, HORIZON - 20, 130, 3);
    Ridge(cr, 5, HORIZON + 10, 80, 3, false, Color::Hex(0x6fc06a), Color::Hex(0x4f9a4a));
    // Painted before the ground, whose edge wanders between y 488 and 514 and so overlaps the feet
    // at 500 where it rises. The x position doubles as the seed and gives each tree its own crown.
    for (const auto& [x, size] :
         std::vector<std::array<double, 2>>{{60, 70}, {130, 50}, {450, 80}, {500, 56}}) {
        RoundTree(cr, x, HORIZON + 30, size, Color::Hex(0x3f9a3e), Color::Hex(0x7a5030),
                  static_cast<std::uint64_t>(x));
    }
    Ground(cr, HORIZON + 30, Color::Hex(0x7ccf5a), Color::Hex(0x3f9a3a), Color::Hex(0xd8e890, 0.6));
    // A dirt path winding to the enemy's patch.
    cairo_new_path(cr);
    // The path is 160 pixels wide at the bottom edge and 50 at y 640, the centre of the patch,
    // which makes it recede. It is painted before the grass and flowers so that they can overlap
    // its borders.
    cairo_move_to(cr, 200, H);
    cairo_curve_to(cr, 230, 820, 190, 720, 250, 640);
    cairo_line_to(cr, 300, 640);
    cairo_curve_to(cr, 270, 720, 360, 820, 360, H);
    cairo_close_path(cr);
    const Pattern path = Pattern::Linear(
        0, 640, 0, H, {{0.0, Color::Hex(0xd9b77a, 0.5)}, {1.0, Color::Hex(0xc8a060)}});
    path.Use(cr);
    cairo_fill(cr);
    GrassTufts(cr, 7, 60, HORIZON + 40, H, Color::Hex(0x3c8a34));
    Flowers(cr, 9, 50, HORIZON + 60, H - 10);
    Bush(cr, 20, 880, 90, Color::Hex(0x3f9a3e), 1);
    Bush(cr, 530, 900, 100, Color::Hex(0x3a9038), 2);
    Rock(cr, 470, 760, 40, Color::Hex(0x9aa0a8), 3);
    Vignette(cr, Color::Hex(0x0a2a1a, 0.35));
}

void Forest(cairo_t* cr) {
    Sky(cr, Color::Hex(0x1f5a4a), Color::Hex(0x4f9a6a), Color::Hex(0xcfe8a0));
    Shade::Glow(cr, 300, 260, 320, Color::Hex(0xfff0b0, 0.45));
    Ridge(cr, 11, HORIZON - 40, 160, 6, false, Color::Hex(0x5f9a6a), Color::Hex(0x4a8a5a));
    // Nine pines 64 pixels apart run from x 20 to 532, with sizes repeating as 190, 220, 250 so
    // that the row looks uneven.
    for (int i = 0; i < 9; ++i) {
        Pine(cr, 20 + i * 64.0, HORIZON + 10, 190 + (i % 3) * 30, Color::Hex(0x2f6a4a), WHITE,
             false);
    }
    Ground(cr, HORIZON + 10, Color::Hex(0x5a9a3a), Color::Hex(0x2f5a2a),
           Color::Hex(0xc8e070, 0.55));
    // Light shafts through the canopy.
    cairo_save(cr);
    // Each shaft widens by 80 pixels on its way down, so one 60 wide at the top is 140 wide at y
    // 700, where its light has faded to nothing. The trunks come later and stand in front of the
    // shafts.
    for (const auto& [x, w] : std::vector<std::array<double, 2>>{{180, 60}, {300, 90}, {400, 40}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + w, 0);
        cairo_line_to(cr, x + w + 120, 700);
        cairo_line_to(cr, x + 40, 700);
        cairo_close_path(cr);
        const Pattern shaft = Pattern::Linear(
            0, 0, 0, 700, {{0.0, Color::Hex(0xfff6c0, 0.3)}, {1.0, Color::Hex(0xfff6c0, 0.0)}});
        shaft.Use(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Big trunks framing the sides and a canopy overhead.
    const Color bark = Color::Hex(0x6a4a30);
    for (const auto& [tx, tw] : std::vector<std::array<double, 2>>{{-20, 110}, {470, 100}}) {
        // Plain copies for the lambda below: before C++20 a lambda could not capture a structured
        // binding.
        const double x = tx;
        const double w = tw;
        // The path is kept as a function because it is needed twice, once to fill the trunk and
        // once to clip the bark. It runs straight down to y 820 and then flares 50 pixels to
        // either side as roots.
        const PathFn trunk = [x, w](cairo_t* c) {
            cairo_move_to(c, x, -20);
            cairo_line_to(c, x + w, -20);
            cairo_line_to(c, x + w, 820);
            cairo_curve_to(c, x + w, 860, x + w + 30, 880, x + w + 50, 890);
            cairo_line_to(c, x - 50, 890);
            cairo_curve_to(c, x - 30, 880, x, 860, x, 820);
            cairo_close_path(c);
        };
        Shade::Body(cr, trunk, {x - 50, -20, w + 100, 910}, bark,
                    {.highlight = 0.25, .shadow = 0.45, .gloss = 0.0, .outline = 3.0});
        // The clip keeps the bark strokes and the knot inside the trunk, since a stroke may wander
        // sideways past its edge. The path has to be started afresh because the function just adds
        // to the current one.
        cairo_save(cr);
        cairo_new_path(cr);
        trunk(cr);
        cairo_clip(cr);
        // Adding 100 keeps the seed positive, 80 and 570 for the two trunks: x is -20 for the
        // first, and converting a negative double to an unsigned integer is undefined.
        Random grain(static_cast<std::uint64_t>(x + 100));
        bark.Darker(0.45).Alpha(0.7).Use(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_width(cr, 4.0);
        for (int i = 0; i < 9; ++i) {
            const double lx = x + w * grain.Range(0.1, 0.9);
            const double top = grain.Range(-20, 700);
            cairo_new_path(cr);
            // Expressions in a braced list are evaluated from left to right, so the random draws
            // keep a fixed order here; ordinary function arguments would not promise that.
            Path::SmoothOpen(cr, {{lx, top},
                                  {lx + grain.Range(-8, 8), top + 80},
                                  {lx + grain.Range(-8, 8), top + grain.Range(140, 240)}});
            cairo_stroke(cr);
        }
        Shade::Flat(cr, Path::EllipseFn(x + w * 0.5, 520, w * 0.16, 26), bark.Darker(0.6),
                    bark.Darker(0.7), 2.0);
        cairo_restore(cr);
    }
    Random random(12);
    // The canopy comes after the trunks to hide their upper ends. Its centres lie between y -40
    // and 120, and partly outside both sides, so the leaves run off the picture.
    for (int i = 0; i < 16; ++i) {
        const double x = random.Range(-40, W + 40);
        const double y = random.Range(-40, 120);
        const double r = random.Range(60, 110);
        Shade::Body(cr, Path::EllipseFn(x, y, r, r * 0.8), {x - r, y - r, 2 * r, 2 * r},
                    Color::Hex(0x2f7a3a),
                    {.highlight = 0.3, .shadow = 0.4, .gloss = 0.0, .outline = 0.0});
    }
    GrassTufts(cr, 13, 70, HORIZON + 30, H, Color::Hex(0x2f6a2a));
    for (const auto& [px, py, ps] :
         std::vector<std::array<double, 3>>{{70, 800, 1.0}, {480, 860, 1.3}, {130, 900, 0.8}}) {
        const double x = px;
        const double y = py;
        const double s = ps;
        // y is the foot of the stem, and s scales all measures. The stem reaches 24 units up and
        // the cap starts at 20, so the cap, painted second, covers the top of the stem.
        Shade::Flat(cr, Path::RoundedRectFn(x - 6 * s, y - 24 * s, 12 * s, 24 * s, 5 * s),
                    Color::Hex(0xf4e3c1), Color::Hex(0x8a6a4a), 2.0);
        Shade::Body(cr,
                    [=](cairo_t* c) {
                        cairo_move_to(c, x - 24 * s, y - 20 * s);
                        // A curve with both control points at one height rises three quarters of
                        // the way to them, so the cap's top is 42.5 units above the foot, not 50.
                        cairo_curve_to(c, x - 22 * s, y - 50 * s, x + 22 * s, y - 50 * s,
                                       x + 24 * s, y - 20 * s);
                        cairo_close_path(c);
                    },
                    {x - 24 * s, y - 50 * s, 48 * s, 30 * s}, Color::Hex(0xe53b3f),
                    {.gloss = 0.4, .outline = 2.5});
    }
    Specks(cr, 14, 24, 150, 800, 1.5, 3.0, Color::Hex(0xfff6a0, 0.9), true);
    Vignette(cr, Color::Hex(0x0a1a10, 0.5));
}

void Desert(cairo_t* cr) {
    Sky(cr, Color::Hex(0xf07a3a), Color::Hex(0xffb060), Color::Hex(0xffe0a0));
    Sun(cr, 150, 250, 70, Color::Hex(0xfff0b0));
    Ridge(cr, 21, HORIZON - 30, 90, 2, false, Color::Hex(0xd88a5a), Color::Hex(0xe8a870));
    // Pyramids.
    for (const auto& [x, h] : std::vector<std::array<double, 2>>{{380, 150}, {470, 100}}) {
        Shade::Flat(cr, Path::PolygonFn({{x - h, HORIZON}, {x, HORIZON - h}, {x + h, HORIZON}}),
                    Color::Hex(0xd89a5a), Color::Hex(0xa06a3a), 2.0);
        Shade::Flat(cr,
                    Path::PolygonFn({{x, HORIZON - h}, {x + h, HORIZON}, {x + h * 0.2, HORIZON}}),
                    Color::Hex(0xb8784a), Color::Hex(0xa06a3a), 0.0);
    }
    // The crests of this dune line reach y 440 to 467, above the pyramids' base at 470, so it has
    // to come after them to bury their feet in places.
    Ridge(cr, 23, HORIZON + 30, 60, 3, false, Color::Hex(0xf0c070), Color::Hex(0xe8b060));
    Ground(cr, HORIZON + 40, Color::Hex(0xf2c878), Color::Hex(0xd89a50), Color::Hex(0xfff0c0, 0.5));
    // Dune ripples.
    cairo_save(cr);
    Color::Hex(0xc88a48, 0.5).Use(cr);
    cairo_set_line_width(cr, 3.0);
    Random random(24);
    for (int i = 0; i < 14; ++i) {
        const double y = random.Range(HORIZON + 60, H);
        // The range starts 50 pixels outside the left side, so a ripple, which is 180 pixels long,
        // can also enter the picture from there.
        const double x = random.Range(-50, W);
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 60, y - 12, x + 120, y - 12, x + 180, y);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Cacti.
    for (const auto& [px, py, ps] :
         std::vector<std::array<double, 3>>{{60, 780, 1.2}, {490, 700, 0.9}, {440, 900, 1.4}}) {
        const double x = px;
        const double y = py;
        const double s = ps;
        const Color green = Color::Hex(0x4f9a4a);
        // The trunk comes first, then the upright arm, and last the bar joining them. The bar runs
        // from 44 to 8 units left of the centre and the trunk begins at 14, so it overlaps the
        // trunk by 6 units and covers both joints.
        Shade::Body(cr, Path::RoundedRectFn(x - 14 * s, y - 110 * s, 28 * s, 110 * s, 14 * s),
                    {x - 14 * s, y - 110 * s, 28 * s, 110 * s}, green,
                    {.gloss = 0.2, .outline = 2.5});
        Shade::Body(cr, Path::RoundedRectFn(x - 44 * s, y - 80 * s, 18 * s, 46 * s, 9 * s),
                    {x - 44 * s, y - 80 * s, 18 * s, 46 * s}, green,
                    {.gloss = 0.2, .outline = 2.5});
        Shade::Body(cr, Path::RoundedRectFn(x - 44 * s, y - 44 * s, 36 * s, 14 * s, 7 * s),
                    {x - 44 * s, y - 44 * s, 36 * s, 14 * s}, green,
                    {.gloss = 0.0, .outline = 2.5});
    }
    Rock(cr, 110, 900, 46, Color::Hex(0xb8784a), 25);
    Rock(cr, 420, 620, 26, Color::Hex(0xb8784a), 26);
    Vignette(cr, Color::Hex(0x5a2a0a, 0.35));
}

void Snow(cairo_t* cr) {
    Sky(cr, Color::Hex(0x5a8ad8), Color::Hex(0xa8c8f0), Color::Hex(0xeaf4ff));
    Sun(cr, 400, 200, 34, Color::Hex(0xffffff));
    // Two ranges from far to near, each followed at once by its own caps with matching arguments.
    // Painting both ridges before the caps would put the far snow over the near mountains.
    Ridge(cr, 31, HORIZON - 40, 240, 3, true, Color::Hex(0x8aa0c8), Color::Hex(0xc0d0e8));
    SnowCaps(cr, 31, HORIZON - 40, 240, 3);
    Ridge(cr, 33, HORIZON, 110, 4, true, Color::Hex(0xa8b8d8), Color::Hex(0xd8e4f4));
    SnowCaps(cr, 33, HORIZON, 110, 4);
    for (const auto& [x, size] : std::vector<std::array<double, 2>>{
             {40, 150}, {100, 110}, {440, 140}, {510, 170}, {380, 90}}) {
        Pine(cr, x, HORIZON + 40, size, Color::Hex(0x2f5a5a), WHITE, true);
    }
    Ground(cr, HORIZON + 40, Color::Hex(0xe0ecf8), Color::Hex(0xb8cce8), Color::Hex(0xffffff, 0.6));
    // Drifts: soft rolling layers, each lit on top and blue in its hollows.
    for (const auto& [seed, y, amplitude] :
         std::vector<std::array<double, 3>>{{37, 700, 36}, {38, 800, 44}, {39, 900, 40}}) {
        Ridge(cr, static_cast<std::uint64_t>(seed), y, amplitude, 2, false, Color::Hex(0xfbfdff),
              Color::Hex(0xc4d4ee), y + 120);
    }
    for (const auto& [x, y, size] :
         std::vector<std::array<double, 3>>{{80, 830, 50}, {470, 740, 34}, {150, 640, 20}}) {
        Rock(cr, x, y, size, Color::Hex(0x7a88a8), static_cast<std::uint64_t>(x));
        // The snow lies 0.62 sizes above the rock's foot, close to the rock's top point, which
        // falls between 0.56 and 0.75 sizes. It must follow the rock, or the rock would cover it.
        Shade::Body(cr, Path::EllipseFn(x - size * 0.1, y - size * 0.62, size * 0.72, size * 0.22),
                    {x - size, y - size, 2 * size, size * 0.5}, Color::Hex(0xf4f8ff),
                    {.highlight = 0.3, .shadow = 0.2, .gloss = 0.3, .outline = 0.0});
    }
    // The flakes cover the full height and come after the scenery, so they also fall in front of
    // the ground and the rocks.
    Specks(cr, 36, 90, 0, H, 1.5, 4.0, WHITE.Alpha(0.85), false);
    Vignette(cr, Color::Hex(0x1a2a5a, 0.35));
}

void Volcano(cairo_t* cr) {
    Sky(cr, Color::Hex(0x2a0f2a), Color::Hex(0x8a2a2a), Color::Hex(0xff8a3a));
    // The volcano with its glowing crater and lava.
    const PathFn mountain =
        Path::PolygonFn({{20, HORIZON + 20}, {210, 230}, {330, 230}, {530, HORIZON + 20}});
    // Painted before the mountain, which hides the lower part of the glow, so the light seems to
    // rise from the crater at y 230.
    Shade::Glow(cr, 270, 220, 200, Color::Hex(0xff6a1a, 0.5));
    Shade::Vertical(cr, mountain, {0, 230, 0, 260}, Color::Hex(0x4a2a2a), Color::Hex(0x2a1414),
                    Color::Hex(0x1a0a0a), 2.0);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& flow :
         std::vector<std::vector<Point>>{{{250, 232}, {236, 300}, {200, 370}, {170, 480}},
                                         {{300, 232}, {320, 320}, {360, 400}, {380, 480}}}) {
        cairo_new_path(cr);
        Path::SmoothOpen(cr, flow);
        Color::Hex(0xff6a1a, 0.5).Use(cr);
        cairo_set_line_width(cr, 18.0);
        // Keeps the path for a second stroke: a wide translucent band first, then a narrow bright
        // core along the same line. A plain stroke would clear the path and leave nothing for the
        // core.
        cairo_stroke_preserve(cr);
        Color::Hex(0xffd04a).Use(cr);
        cairo_set_line_width(cr, 6.0);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    for (const auto& [x, y, r] :
         std::vector<std::array<double, 3>>{{250, 170, 60}, {300, 110, 80}, {230, 60, 70}}) {
        Cloud(cr, x, y, r, Color::Hex(0x4a3a40, 0.85));
    }
    // Painted after the lava streams, which end at y 480, so that the nearer rocks and the ground
    // can cover their ends.
    Ridge(cr, 41, HORIZON + 30, 70, 4, true, Color::Hex(0x3a2020), Color::Hex(0x2a1818));
    Ground(cr, HORIZON + 40, Color::Hex(0x4a3030), Color::Hex(0x221414),
           Color::Hex(0xff8a4a, 0.25));
    // Cracks of lava in the ground.
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& crack :
         std::vector<std::vector<Point>>{{{0, 820}, {80, 800}, {140, 840}, {200, 830}},
                                         {{540, 720}, {470, 740}, {430, 700}},
                                         {{300, 960}, {320, 900}, {380, 880}, {420, 900}}}) {
        cairo_new_path(cr);
        Path::SmoothOpen(cr, crack);
        Color::Hex(0xff5a1a, 0.45).Use(cr);
        cairo_set_line_width(cr, 14.0);
        cairo_stroke_preserve(cr);
        Color::Hex(0xffc03a).Use(cr);
        cairo_set_line_width(cr, 4.0);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // A lava pool and obsidian spires in the foreground.
    cairo_save(cr);
    cairo_translate(cr, 430, 930);
    // Heights shrink to 0.3 for the glow and the pool alike, so the circle of radius 130 becomes
    // an ellipse reaching 39 pixels up and down. The restore below brings back normal scale for
    // the spires.
    cairo_scale(cr, 1.0, 0.3);
    Shade::Glow(cr, 0, 0, 200, Color::Hex(0xff7a1a, 0.6));
    const Pattern lava = Pattern::Radial(
        0, 0, 130,
        {{0.0, Color::Hex(0xfff0a0)}, {0.5, Color::Hex(0xffa030)}, {1.0, Color::Hex(0xd0401a)}});
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 130, 0, 2 * PI);
    lava.Use(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    for (const auto& [sx, sh, sw] : std::vector<std::array<double, 3>>{
             {30, 260, 46}, {86, 170, 34}, {520, 230, 44}, {476, 150, 30}}) {
        const double x = sx;
        const double h = sh;
        const double w = sw;
        // The spires stand on the bottom edge, with the tip left of the middle and a shoulder at
        // 0.86 of the height. For height 260 the shoulder is 36.4 pixels below the tip.
        const PathFn spire = Path::PolygonFn(
            {{x - w, H}, {x - w * 0.3, H - h}, {x + w * 0.2, H - h * 0.86}, {x + w, H}});
        Shade::Vertical(cr, spire, {0, H - h, 0, h}, Color::Hex(0x4a3048), Color::Hex(0x1a0f1a),
                        Color::Hex(0x0a050a), 3.0);
        // A translucent orange facet between the tip, the shoulder and a point at 0.4 of the
        // height, laid over the dark body as a reflection of the lava.
        Shade::Flat(
            cr,
            Path::PolygonFn({{x - w * 0.3, H - h}, {x + w * 0.2, H - h * 0.86}, {x, H - h * 0.4}}),
            Color::Hex(0xff8a4a, 0.35), Color(), 0.0);
    }
    Rock(cr, 70, 900, 60, Color::Hex(0x4a3a3a), 42);
    Rock(cr, 480, 860, 44, Color::Hex(0x4a3a3a), 43);
    Rock(cr, 460, 620, 24, Color::Hex(0x4a3a3a), 44);
    Specks(cr, 45, 40, 100, H, 1.5, 3.5, Color::Hex(0xffb03a, 0.95), true);
    Vignette(cr, Color::Hex(0x1a0505, 0.55));
}

void Night(cairo_t* cr) {
    Sky(cr, Color::Hex(0x0a0f2a), Color::Hex(0x1f2a5a), Color::Hex(0x4a4a8a));
    // The stars reach down to y 410, and the hills painted later cover the lowest of them.
    Specks(cr, 51, 120, 0, HORIZON - 60, 0.6, 2.0, WHITE.Alpha(0.9), false);
    Shade::Glow(cr, 150, 190, 190, Color::Hex(0xbfd8ff, 0.35));
    Shade::Flat(cr, Path::EllipseFn(150, 190, 62, 62), Color::Hex(0xf4f0d8), Color::Hex(0xd8d0b0),
                0.0);
    for (const auto& [x, y, r] :
         std::vector<std::array<double, 3>>{{130, 170, 12}, {172, 214, 9}, {160, 160, 6}}) {
        Shade::Flat(cr, Path::EllipseFn(x, y, r, r), Color::Hex(0xd8d0b0), Color(), 0.0);
    }
    Cloud(cr, 380, 240, 46, Color::Hex(0x3a3f70, 0.8));
    Ridge(cr, 53, HORIZON - 10, 110, 3, false, Color::Hex(0x232a55), Color::Hex(0x1a2045));
    // A castle on the far hill.
    const Color stone = Color::Hex(0x141a38);
    // The four blocks are gathered into one path and filled together. They are wound the same way,
    // so under Cairo's default fill rule the overlaps stay solid and the castle reads as a single
    // silhouette.
    cairo_new_path(cr);
    cairo_rectangle(cr, 360, 300, 120, 130);
    cairo_rectangle(cr, 340, 250, 36, 180);
    cairo_rectangle(cr, 464, 240, 36, 190);
    cairo_rectangle(cr, 400, 210, 40, 100);
    stone.Use(cr);
    cairo_fill(cr);
    // The numbers repeat the x, width and top of the three tower blocks above, so a tower and its
    // roof have to be moved together. A roof is 50 pixels high and overhangs its tower by 6 on
    // each side.
    for (const auto& [x, w, top] :
         std::vector<std::array<double, 3>>{{340, 36, 250}, {464, 36, 240}, {400, 40, 210}}) {
        Shade::Flat(cr, Path::PolygonFn({{x - 6, top}, {x + w / 2, top - 50}, {x + w + 6, top}}),
                    stone, stone, 0.0);
    }
    for (const auto& [x, y] : std::vector<std::array<double, 2>>{
             {352, 290}, {476, 280}, {414, 250}, {390, 350}, {440, 360}}) {
        // The offset of 4 and 7 centres the glow on the 9 by 14 window pane drawn over it.
        Shade::Glow(cr, x + 4, y + 7, 16, Color::Hex(0xffd04a, 0.5));
        Shade::Flat(cr, Path::RoundedRectFn(x, y, 9, 14, 4), Color::Hex(0xffe07a), Color(), 0.0);
    }
    Ridge(cr, 55, HORIZON + 30, 60, 4, false, Color::Hex(0x2a3a5a), Color::Hex(0x22304f));
    Ground(cr, HORIZON + 40, Color::Hex(0x2f4a5a), Color::Hex(0x18283a), Color::Hex(0x8ab0ff, 0.3));
    // Gravestones.
    for (const auto& [px, py, ps] : std::vector<std::array<double, 3>>{
             {60, 760, 1.0}, {470, 720, 0.8}, {500, 890, 1.3}, {120, 920, 1.2}}) {
        const double x = px;
        const double y = py;
        const double s = ps;
        const PathFn stoneShape = [=](cairo_t* c) {
            cairo_move_to(c, x - 22 * s, y);
            cairo_line_to(c, x - 22 * s, y - 40 * s);
            // From PI to 2 PI the arc passes over the top, because y grows downward, and Cairo
            // joins it to the left side with a line. The top lies 40 + 22 = 62 units above the
            // foot, which matches the box given to Shade::Body.
            cairo_arc(c, x, y - 40 * s, 22 * s, PI, 2 * PI);
            cairo_line_to(c, x + 22 * s, y);
            cairo_close_path(c);
        };
        Shade::Body(cr, stoneShape, {x - 22 * s, y - 62 * s, 44 * s, 62 * s}, Color::Hex(0x6a7a98),
                    {.highlight = 0.3, .gloss = 0.1, .outline = 2.5});
        // An upright and a crossbar make a cross on the stone; both are sized with s so that they
        // keep their place on larger and smaller stones.
        Shade::Flat(cr, Path::RoundedRectFn(x - 3 * s, y - 50 * s, 6 * s, 26 * s, 2),
                    Color::Hex(0x3a4a68), Color(), 0.0);
        Shade::Flat(cr, Path::RoundedRectFn(x - 10 * s, y - 44 * s, 20 * s, 6 * s, 2),
                    Color::Hex(0x3a4a68), Color(), 0.0);
    }
    GrassTufts(cr, 56, 50, HORIZON + 50, H, Color::Hex(0x2a4a4a));
    Specks(cr, 57, 18, 500, 900, 1.5, 2.5, Color::Hex(0xd8ff7a, 0.9), true);
    Vignette(cr, Color::Hex(0x05081a, 0.55));
}

// The name is the last part of the picture's name, so "Meadow" becomes "BackgroundMeadow".
struct Theme {
    const char* name;
    std::function<void(cairo_t*)> draw;
};

// The position in this table is the background's index, so reordering it changes which picture an
// index means. The table is built at the first call, and the language guarantees a single build
// even when several threads arrive at once.
const std::vector<Theme>& Themes() {
    static const std::vector<Theme> themes = {{"Meadow", Meadow},   {"Forest", Forest},
                                              {"Desert", Desert},   {"Snow", Snow},
                                              {"Volcano", Volcano}, {"Night", Night}};
    return themes;
}

} // namespace

// Taken from the table, so a scene added there is picked up by the catalogue's loop with no other
// change.
int BackgroundArt::Count() {
    return static_cast<int>(Themes().size());
}

std::string BackgroundArt::Name(int index) {
    // at() throws on an index beyond the table; a negative index turns into a huge value through
    // the cast and throws too.
    return std::string("Background") + Themes().at(static_cast<std::size_t>(index)).name;
}

Artwork BackgroundArt::Draw(int index) {
    Surface surface(WIDTH, HEIGHT);
    Themes().at(static_cast<std::size_t>(index)).draw(surface.Cr());
    // The name comes from the same function that the catalogue lists it by, so the two agree. The
    // sheet keeps its default here, and the catalogue's job sets the real one afterwards.
    return {Name(index), std::move(surface), {0.5, 0.5}, PIXELS_PER_UNIT, std::nullopt};
}

} // namespace artgen
