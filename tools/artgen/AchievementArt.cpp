/*
 * Draws the achievement pictures: a medal for each number of claimed ranks, and one grey badge to
 * be tinted. A medal is painted from back to front, with ribbon, shadow, metal disc, sunken face,
 * stars and gloss, so the order of the calls decides what covers what. The claimed count picks
 * both the metal and the number of stars.
 */
#include "AchievementArt.h"

#include "Color.h"
#include "Path.h"
#include "Shade.h"

#include <cmath>
#include <numbers>

namespace artgen {

namespace {

constexpr int SIZE = 160;
constexpr double CX = SIZE / 2.0;
constexpr double DISC_Y = 98.0;
constexpr double DISC_RADIUS = 54.0;
// Serves both as the number of ranks that share a metal and as the largest number of stars on a
// medal.
constexpr int RANKS_PER_METAL = 3;

struct Metal {
    Color metal;
    Color ribbon;
};

// Ordered from the lowest metal to the highest, because Medal uses the position as an index.
constexpr Metal METALS[] = {{Color::Hex(0xd0894a), Color::Hex(0x2f8cf0)},
                            {Color::Hex(0xc8d0e0), Color::Hex(0xd8323a)},
                            {Color::Hex(0xffc83a), Color::Hex(0x9a4ae0)}};

Artwork Blank(std::string name) {
    return {std::move(name), Surface(SIZE, SIZE), {0.5, 0.5}, 100.0, std::nullopt};
}

// The two ribbon tails the disc hangs from, crossing behind it.
void Ribbon(cairo_t* cr, Color color) {
    // The side mirrors the tail about the centre: offset 52 gives x = 28 and 132. Offset -6 gives
    // 86 and 74, so the lower ends overlap by 12 in the middle, where the disc covers them.
    for (double side : {-1.0, 1.0}) {
        auto x = [side](double offset) { return CX + side * offset; };
        const std::vector<Point> tail = {{x(-6), 60}, {x(24), 60}, {x(52), 4}, {x(26), 4}};
        Shade::Vertical(cr, Path::PolygonFn(tail), {0, 4, 0, 60}, color.Lighter(0.25),
                        color.Darker(0.2), color.Darker(0.55), 3.0);
    }
}

} // namespace

std::string AchievementArt::MedalName(int claimed) {
    return "AchievementMedal" + std::to_string(claimed);
}

Artwork AchievementArt::Medal(int claimed) {
    Artwork art = Blank(MedalName(claimed));
    cairo_t* cr = art.image.Cr();
    // Four claimed ranks give 4 / 3 = 1, the second metal, and 4 % 3 + 1 = 2 stars. With three
    // metals the count must lie between 0 and 8, as the index is not checked.
    const Metal metal = METALS[claimed / RANKS_PER_METAL];
    const int stars = claimed % RANKS_PER_METAL + 1;

    Ribbon(cr, metal.ribbon);
    // The shadow is the disc's own shape moved down by 4, so only a thin crescent shows below the
    // disc drawn next.
    Shade::Flat(cr, Path::EllipseFn(CX, DISC_Y + 4, DISC_RADIUS, DISC_RADIUS), BLACK.Alpha(0.35),
                BLACK, 0.0);
    Shade::Metal(cr, Path::EllipseFn(CX, DISC_Y, DISC_RADIUS, DISC_RADIUS),
                 {CX - DISC_RADIUS, DISC_Y - DISC_RADIUS, 2 * DISC_RADIUS, 2 * DISC_RADIUS},
                 metal.metal, 4.0);
    const double inner = DISC_RADIUS - 11.0;
    Shade::Vertical(cr, Path::EllipseFn(CX, DISC_Y, inner, inner),
                    {0, DISC_Y - inner, 0, 2 * inner}, metal.metal.Darker(0.1),
                    metal.metal.Darker(0.4), metal.metal.Darker(0.6), 2.0);

    // The rank: one, two or three stars side by side across the face.
    const double step = 26.0;
    // Centres the row: two stars stand at x = 67 and 93, three at 54, 80 and 106.
    const double first = CX - step * (stars - 1) / 2.0;
    // A single star can be large. With three, a radius of 17 reaches from 37 to 123, exactly the
    // width of the inner face, so a larger one would spill over its rim.
    const double radius = stars == 1 ? 30.0 : 17.0;
    for (int k = 0; k < stars; ++k) {
        const double sx = first + step * k;
        Shade::Metal(
            cr, [=](cairo_t* c) { Path::Star(c, sx, DISC_Y + 2, radius, radius * 0.45, 5); },
            {sx - radius, DISC_Y - radius, 2 * radius, 2 * radius}, metal.metal.Lighter(0.35), 2.5);
    }
    // Comes last so that the shine lies over the stars too.
    Shade::Gloss(cr, CX - 18, DISC_Y - 26, 20, 10, 0.45, -0.4);
    return art;
}

Artwork AchievementArt::Badge() {
    Artwork art = Blank("AchievementBadge");
    cairo_t* cr = art.image.Cr();
    // A scalloped rosette in light greys, so that the window's tint alone gives its colour.
    const PathFn rosette = [](cairo_t* c) { Path::SoftStar(c, CX, CX, 74, 62, 12); };
    // The rosette is centred with CX in both directions, which works because the picture is
    // square.
    Shade::Vertical(cr, rosette, {0, 6, 0, 148}, WHITE, Color::Hex(0xb8b8b8), Color::Hex(0x606060),
                    4.0);
    Shade::Stroke(cr, Path::EllipseFn(CX, CX, 50, 50), Color::Hex(0x808080), 4.0);
    return art;
}

} // namespace artgen
