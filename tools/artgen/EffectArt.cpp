/*
 * Paints small standalone images, each on a fresh surface obtained from Blank and returned by
 * value. Most are built as layers from back to front with Shade and cairo calls, so the order of
 * the calls decides what stays visible. Displacement instead computes a field of numbers and
 * writes the pixels itself. Where randomness is used the seed is fixed, so repeated runs draw the
 * same numbers.
 */
#include "EffectArt.h"

#include "CreatureArt.h"
#include "IconArt.h"
#include "Path.h"
#include "Pattern.h"
#include "Random.h"
#include "Shade.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace artgen {

namespace {

constexpr double PI = std::numbers::pi;

// The size in world units is the pixel size divided by ppu: 256 pixels at 200 come to 1.28 units.
Artwork Blank(std::string name, int w, int h, double ppu) {
    return {std::move(name), Surface(w, h), {0.5, 0.5}, ppu, std::nullopt};
}

} // namespace

Artwork EffectArt::Coin() {
    Artwork art = Blank("Coin", 128, 128, 100.0);
    cairo_t* cr = art.image.Cr();
    const Color gold = Color::Hex(0xffc21f);
    // The wide, darker disc sits 2 pixels lower than the inner one, so more of it shows below the
    // face than above. Each box is the exact bounds of its ellipse: centre 64 and radius 58 give 6
    // and 116.
    Shade::Metal(cr, Path::EllipseFn(64, 66, 58, 58), {6, 8, 116, 116}, gold.Darker(0.15), 5.0);
    Shade::Metal(cr, Path::EllipseFn(64, 64, 44, 44), {20, 20, 88, 88}, gold, 3.5);
    // A crown stamped on the face.
    const PathFn crown =
        Path::PolygonFn({{40, 82}, {38, 48}, {52, 62}, {64, 40}, {76, 62}, {90, 48}, {88, 82}});
    // The box carries only the crown's vertical extent, y 40 to 82, so it has to follow when the
    // crown's points move.
    Shade::Vertical(cr, crown, {0, 40, 0, 42}, Color::Hex(0xfff1a0), Color::Hex(0xe8a010),
                    Color::Hex(0x8a5200), 3.5);
    Shade::Sparkle(cr, 36, 34, 16);
    return art;
}

Artwork EffectArt::Crystal() {
    Artwork art = Blank("Crystal", 128, 128, 100.0);
    cairo_t* cr = art.image.Cr();
    const Color blue = Color::Hex(0x3fd2ff);
    // A cut gem: crown facets on top, pavilion below.
    const std::vector<Point> outline = {{64, 116}, {10, 48}, {32, 18}, {96, 18}, {118, 48}};
    Shade::Glow(cr, 64, 64, 64, blue.Alpha(0.35));
    Shade::Flat(cr, Path::PolygonFn(outline), blue, blue.Darker(0.65), 5.0);
    struct Facet {
        std::vector<Point> points;
        double light;
    };
    // The six facets tile the outline exactly and share their corners, so moving one corner means
    // changing it in each facet that uses it and, on the rim, in the outline too. A negative light
    // darkens: -0.2 becomes Darker(0.2).
    const std::vector<Facet> facets = {
        {{{32, 18}, {50, 48}, {10, 48}}, 0.55},  {{{32, 18}, {96, 18}, {78, 48}, {50, 48}}, 0.7},
        {{{96, 18}, {118, 48}, {78, 48}}, 0.3},  {{{10, 48}, {50, 48}, {64, 116}}, 0.25},
        {{{50, 48}, {78, 48}, {64, 116}}, 0.45}, {{{78, 48}, {118, 48}, {64, 116}}, -0.2}};
    for (const Facet& facet : facets) {
        const Color c = facet.light >= 0 ? blue.Lighter(facet.light) : blue.Darker(-facet.light);
        Shade::Flat(cr, Path::PolygonFn(facet.points), c, blue.Darker(0.4), 2.0);
    }
    // The facets' own thin lines run along the rim and cover part of the first outline, so it is
    // stroked again on top.
    Shade::Stroke(cr, Path::PolygonFn(outline), blue.Darker(0.65), 5.0);
    Shade::Sparkle(cr, 40, 30, 18);
    return art;
}

Artwork EffectArt::Soul() {
    Artwork art = Blank("Soul", 128, 128, 100.0);
    cairo_t* cr = art.image.Cr();
    const Color spirit = Color::Hex(0xb46bff);
    Shade::Glow(cr, 64, 70, 62, Color::Hex(0xd08aff, 0.55));
    // A wisp: a flame-shaped flare with a curled tail.
    const PathFn wisp = Path::SmoothFn({{70, 8},
                                        {76, 34},
                                        {96, 54},
                                        {104, 84},
                                        {86, 112},
                                        {56, 118},
                                        {28, 100},
                                        {24, 70},
                                        {40, 44},
                                        {54, 40},
                                        {62, 26}},
                                       0.9);
    // The box spans the wisp's points, x 24 to 104 and y 8 to 118, and must be adjusted along with
    // them.
    Shade::Body(cr, wisp, {24, 8, 80, 110}, spirit,
                {.highlight = 0.6, .shadow = 0.35, .gloss = 0.5, .outline = 5.0});
    // The zero outline width, with a fully transparent colour, leaves a pale patch without an
    // edge; the eyes go on afterwards at x 54 and 74.
    Shade::Flat(cr, Path::EllipseFn(64, 86, 22, 24), Color::Hex(0xf4e4ff, 0.85), Color::Hex(0, 0.0),
                0.0);
    for (double side : {-1.0, 1.0}) {
        Shade::Flat(cr, Path::EllipseFn(64 + side * 10, 84, 5, 8), Color::Hex(0x3a1670),
                    Color::Hex(0x3a1670), 0.0);
    }
    Shade::Sparkle(cr, 92, 36, 12);
    return art;
}

Artwork EffectArt::HitEffect() {
    // Drawn in the world at the pointer: about 1.3 units across.
    Artwork art = Blank("HitEffect", 256, 256, 200.0);
    cairo_t* cr = art.image.Cr();
    Shade::Glow(cr, 128, 128, 124, Color::Hex(0xffe27a, 0.55));
    Random random(77);
    cairo_new_path(cr);
    // Twelve rays stand 30 degrees apart, each shifted by up to 0.12 radians, about 7 degrees, so
    // that the burst looks uneven. Each is a triangle with its base at radius 26 and its tip
    // between 84 and 120. The bases can overlap, but all rays form one path and are filled once,
    // so overlaps do not show as brighter patches.
    for (int i = 0; i < 12; ++i) {
        const double a = 2.0 * PI * i / 12 + random.Range(-0.12, 0.12);
        const double length = random.Range(84, 120);
        const double half = 0.07;
        cairo_move_to(cr, 128 + 26 * std::cos(a - half * 3), 128 + 26 * std::sin(a - half * 3));
        cairo_line_to(cr, 128 + length * std::cos(a), 128 + length * std::sin(a));
        cairo_line_to(cr, 128 + 26 * std::cos(a + half * 3), 128 + 26 * std::sin(a + half * 3));
        cairo_close_path(cr);
    }
    // The gradient reaches zero opacity at 120, the longest a ray can be, so the tips fade out
    // before the image edge at 128.
    const Pattern rays = Pattern::Radial(
        128, 128, 120,
        {{0.0, WHITE}, {0.4, Color::Hex(0xfff2a8)}, {1.0, Color::Hex(0xff9a1a, 0.0)}});
    rays.Use(cr);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The star covers the blunt bases of the rays, so it has to be drawn after them. Its path is
    // preserved through the fill for the outline stroke.
    Path::Star(cr, 128, 128, 76, 34, 8, 0.2);
    const Pattern burst = Pattern::Radial(
        128, 128, 76, {{0.0, WHITE}, {0.5, Color::Hex(0xffe45a)}, {1.0, Color::Hex(0xff7a1a)}});
    burst.Use(cr);
    cairo_fill_preserve(cr);
    Color::Hex(0xb34a00).Use(cr);
    cairo_set_line_width(cr, 4.0);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    Shade::Glow(cr, 128, 128, 44, WHITE);
    return art;
}

Artwork EffectArt::EnemyShadow() {
    // At the monsters' scale, a little wider than a monster's stance.
    Artwork art = Blank("EnemyShadow", 384, 96, CreatureArt::PIXELS_PER_UNIT);
    cairo_t* cr = art.image.Cr();
    cairo_save(cr);
    cairo_translate(cr, 192, 48);
    // Squashes the circle of radius 188 into an ellipse 188 by 47, which just fits the half size
    // of 192 by 48. The scale must be set before the pattern is used, since cairo ties a source to
    // the coordinates in force at that moment.
    cairo_scale(cr, 1.0, 0.25);
    const Pattern shadow = Pattern::Radial(0, 0, 188,
                                           {{0.0, Color::Hex(0x000000, 0.55)},
                                            {0.55, Color::Hex(0x000000, 0.4)},
                                            {1.0, Color::Hex(0x000000, 0.0)}});
    shadow.Use(cr);
    // Painting the whole surface is enough, because the gradient is fully transparent from its
    // outer radius onwards.
    cairo_paint(cr);
    cairo_restore(cr);
    return art;
}

// Adds four layers of noise, with 8, 16, 32 and 64 cells across and weights 1, 0.5, 0.25 and
// 0.125, so fine detail only ripples the broad shapes. One generator feeds the lattices in turn,
// so changing the first size or the number of cells alters the later layers as well.
Artwork EffectArt::Displacement() {
    constexpr int SIZE = 256;
    Artwork art = Blank("Displacement", SIZE, SIZE, 100.0);
    // Octaves of tiling value noise on lattices of 8 to 64 cells.
    std::vector<double> value(SIZE * SIZE, 0.0);
    Random random(1234);
    for (int cells = 8, octave = 0; cells <= 64; cells *= 2, ++octave) {
        std::vector<double> lattice(static_cast<std::size_t>(cells * cells));
        for (double& v : lattice) {
            v = random.Next();
        }
        const double weight = 1.0 / (1 << octave);
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                // Converts the pixel to lattice coordinates: with 8 cells, x 40 becomes 1.25, a
                // quarter of the way through cell 1.
                const double fx = static_cast<double>(x) * cells / SIZE;
                const double fy = static_cast<double>(y) * cells / SIZE;
                const int x0 = static_cast<int>(fx);
                const int y0 = static_cast<int>(fy);
                auto at = [&](int i, int j) {
                    // The remainder makes the last cell blend back into the first, which is what
                    // lets the texture tile: with 8 cells, index 8 reads entry 0.
                    return lattice[static_cast<std::size_t>((j % cells) * cells + (i % cells))];
                };
                // Flattens the blend at both ends of a cell so that no creases show along the
                // lattice lines; 0.25 becomes about 0.156.
                auto smooth = [](double t) { return t * t * (3.0 - 2.0 * t); };
                const double tx = smooth(fx - x0);
                const double ty = smooth(fy - y0);
                const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
                const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
                value[static_cast<std::size_t>(y * SIZE + x)] +=
                    weight * (top + (bottom - top) * ty);
            }
        }
    }
    // Stretch to the full range so the fade sweeps evenly from 0 to 1.
    const auto [low, high] = std::minmax_element(value.begin(), value.end());
    const double min = *low;
    // The floor keeps the division below valid even if the whole field had a single value.
    const double range = std::max(1e-9, *high - min);
    // Cairo requires a flush before its pixels are touched directly and a dirty mark afterwards,
    // otherwise pending drawing or cached contents may disagree with the memory.
    art.image.Flush();
    unsigned char* data = art.image.Data();
    for (int y = 0; y < SIZE; ++y) {
        // Rows are stepped by the stride in bytes, which may be larger than the visible width.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * art.image.Stride());
        for (int x = 0; x < SIZE; ++x) {
            const auto v = static_cast<std::uint32_t>(
                std::lround((value[static_cast<std::size_t>(y * SIZE + x)] - min) / range * 255.0));
            // Alpha is full, so the grey needs no premultiplying; a value of 0.5 rounds to 128 and
            // is stored as 0xff808080.
            row[x] = 0xff000000u | (v << 16) | (v << 8) | v;
        }
    }
    art.image.MarkDirty();
    return art;
}

} // namespace artgen
