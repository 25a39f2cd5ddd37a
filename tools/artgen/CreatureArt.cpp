/*
 * Paints monsters and a golden pig with cairo and packs the result as Artwork. A monster index
 * selects an entry of one static table, whose name and painter feed Paint; that function makes a
 * surface, runs the painter on its context and moves the surface into the result with the pivot on
 * the ground line. Painters work from back to front, because later shapes cover earlier ones, so
 * the order of their calls is part of the picture. They share no changing state beyond the cairo
 * context, which is why clips and pen settings are mostly wrapped in save and restore.
 */
#include "CreatureArt.h"

#include "CreatureParts.h"
#include "CreatureShapes.h"
#include "Path.h"
#include "Pattern.h"
#include "Random.h"
#include "Shade.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>

namespace artgen {

namespace {

// Shared canvas geometry, with y growing downwards as cairo does by default. CX is the mirror axis
// and G the height where feet end. Many outlines also hold plain numbers that fit just one centre,
// 240: the bat's body box starts at 122, which is CX - 118 for a radius of 118. Changing the
// canvas width therefore means changing those numbers too, or mirrored and fixed parts drift
// apart.
constexpr double W = CreatureArt::WIDTH;
constexpr double G = CreatureArt::GROUND;
constexpr double CX = W / 2.0;
constexpr double PI = std::numbers::pi;

using Eye = CreatureParts::Eye;
using Mouth = CreatureParts::Mouth;

// Paired parts come from loops over side, -1 for left and 1 for right: with CX at 240, side * 44
// puts the tops of the legs at 196 and 284. Wings, legs and ears are painted before the body,
// which then covers the ends that meet it; moving the body call up would leave those joints lying
// on the fur.
void Bat(cairo_t* cr) {
    const Color fur = Color::Hex(0x7e4fc0);
    const Color membrane = Color::Hex(0x5b2f86);
    for (double side : {-1.0, 1.0}) {
        CreatureShapes::Wing(cr, CX, side, 250, 212, 140, membrane, fur.Lighter(0.1));
        CreatureShapes::Limb(
            cr, {{CX + side * 44, 380}, {CX + side * 56, 440}, {CX + side * 50, G - 10}}, 14,
            fur.Darker(0.3));
        Shade::Flat(cr, Path::EllipseFn(CX + side * 50, G - 8, 24, 10), fur.Darker(0.35),
                    fur.Darker(0.7), 4.0);
    }
    for (double side : {-1.0, 1.0}) {
        const PathFn ear = Path::SmoothFn({{CX + side * 30, 190},
                                           {CX + side * 92, 60},
                                           {CX + side * 120, 150},
                                           {CX + side * 104, 215}},
                                          0.6);
        // The box needs its left edge on either side. std::min picks -120 on the left and 30 on
        // the right, so with CX at 240 the box runs from 120 to 210 or from 270 to 360, and one
        // width of 90 serves both. Taking side * 30 directly would shift the left box off its ear.
        Shade::Body(cr, ear, {CX + std::min(side * 30, side * 120), 60, 90, 160}, fur);
        const PathFn inner = Path::SmoothFn({{CX + side * 52, 190},
                                             {CX + side * 92, 96},
                                             {CX + side * 106, 160},
                                             {CX + side * 96, 200}},
                                            0.6);
        Shade::Flat(cr, inner, Color::Hex(0xff8fb8), Color::Hex(0xb04a7a), 3.0);
    }
    const PathFn body = Path::SmoothFn(CreatureShapes::Fluffy(CX, 290, 118, 122, 14, 0.05, 11));
    // The box restates the ellipse behind the outline: 240 - 118 = 122 and 290 - 122 = 168 for the
    // corner, then twice the radii, 236 and 244. The same arithmetic ties outline and box together
    // in many of the other painters, so a new centre or radius has to be carried into both.
    Shade::Body(cr, body, {122, 168, 236, 244}, fur, {.gloss = 0.45});
    Shade::Flat(cr, Path::EllipseFn(CX, 350, 70, 56), fur.Lighter(0.35).Alpha(0.7), fur.Alpha(0.0),
                0.0);
    CreatureShapes::EyePair(cr, CX,
                            {.y = 262,
                             .radius = 34,
                             .iris = Color::Hex(0xff3b4e),
                             .lid = 0.28,
                             .lidSlant = 0.8,
                             .lidColor = fur.Darker(0.05),
                             .pupil = 0.45},
                            100);
    Shade::Flat(cr, Path::EllipseFn(CX, 306, 16, 10), Color::Hex(0x3b1f52), Color::Hex(0x1c1020),
                3.0);
    CreatureParts::DrawMouth(cr, {.x = CX, .y = 328, .width = 112, .height = 40, .smile = 0.45});
}

// Builds the figure as legs, torso, glowing cracks, moss, head and arms, in that order. The moss
// has to wait until the torso is done, and the head until the moss is, since the head stands in
// front of both.
void Golem(cairo_t* cr) {
    const Color stone = Color::Hex(0x8d93a3);
    const Color moss = Color::Hex(0x6fb650);
    const Color rune = Color::Hex(0x58f4ff);
    // Fields that are not named keep the defaults of Shade::Light. Designated initialisers must
    // follow the declaration order of the struct, so an extra setting goes in its declared place,
    // not simply at the end.
    const Shade::Light rocky{.highlight = 0.3, .shadow = 0.45, .gloss = 0.2, .outline = 6.0};
    for (double side : {-1.0, 1.0}) {
        Shade::Body(cr, Path::RoundedRectFn(CX + side * 78 - 50, 400, 100, G - 400, 26),
                    {CX + side * 78 - 50, 400, 100, G - 400}, stone.Darker(0.12), rocky);
    }
    const PathFn torso = Path::SmoothFn({{116, 196},
                                         {186, 150},
                                         {296, 150},
                                         {368, 192},
                                         {388, 300},
                                         {352, 420},
                                         {CX, 440},
                                         {128, 420},
                                         {92, 300}},
                                        0.7);
    Shade::Body(cr, torso, {92, 150, 296, 290}, stone, rocky);
    // Cracks that glow from inside.
    cairo_save(cr);
    // A path function such as torso appends to cairo's current path, so the path is cleared first;
    // otherwise leftovers would become part of the clip. cairo_clip uses up the path and can just
    // narrow the region; it is cairo_restore that brings the old region back. Until then the glow
    // and the cracks cannot spill over the torso's edge. Other painters decorate the inside of a
    // shape with the same steps.
    cairo_new_path(cr);
    torso(cr);
    cairo_clip(cr);
    Shade::Glow(cr, CX, 300, 90, rune.Alpha(0.35));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The second and third crack start at {CX + 10, 320} and {CX - 20, 280}, which are points of
    // the first one, so they read as branches. Moving such a point of the main crack means moving
    // the start of its branch as well.
    for (const auto& crack :
         std::vector<std::vector<Point>>{{{CX, 240}, {CX - 20, 280}, {CX + 10, 320}, {CX - 8, 370}},
                                         {{CX + 10, 320}, {CX + 60, 340}, {CX + 80, 390}},
                                         {{CX - 20, 280}, {CX - 70, 270}, {CX - 100, 300}}}) {
        cairo_new_path(cr);
        Path::SmoothOpen(cr, crack, 0.3);
        rune.Alpha(0.35).Use(cr);
        cairo_set_line_width(cr, 16.0);
        // Preserving the path lets one curve be stroked twice: first 16 wide at 35 percent
        // opacity, then 5 wide at full opacity on top. What stays visible of the wide stroke is a
        // halo of 5.5 on each side. A plain cairo_stroke here would clear the path and the bright
        // core would vanish.
        cairo_stroke_preserve(cr);
        rune.Use(cr);
        cairo_set_line_width(cr, 5.0);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Moss on the shoulders.
    for (double side : {-1.0, 1.0}) {
        const PathFn patch =
            Path::SmoothFn(CreatureShapes::Fluffy(CX + side * 112, 182, 56, 26, 8, 0.2, 5));
        Shade::Body(cr, patch, {CX + side * 112 - 56, 156, 112, 52}, moss,
                    {.gloss = 0.2, .outline = 4.0});
    }
    // Head sunk between the shoulders.
    const PathFn head = Path::RoundedRectFn(CX - 74, 92, 148, 116, 34);
    Shade::Body(cr, head, {CX - 74, 92, 148, 116}, stone.Lighter(0.08), rocky);
    for (double side : {-1.0, 1.0}) {
        const PathFn eye = Path::PolygonFn({{CX + side * 18, 146},
                                            {CX + side * 56, 136},
                                            {CX + side * 52, 156},
                                            {CX + side * 20, 160}});
        Shade::Glow(cr, CX + side * 38, 150, 44, rune.Alpha(0.6));
        Shade::Flat(cr, eye, rune.Lighter(0.5), Color::Hex(0x1d3c48), 3.0);
    }
    Shade::Flat(cr, Path::RoundedRectFn(CX - 34, 176, 68, 12, 6), Color::Hex(0x2a2f3a),
                Color::Hex(0x1c1e26), 2.0);
    // Arms: a boulder shoulder and a huge fist on each side.
    for (double side : {-1.0, 1.0}) {
        const double x = CX + side * 176;
        Shade::Body(cr, Path::SmoothFn(CreatureShapes::Fluffy(x, 250, 50, 54, 5, 0.1, 7), 0.7),
                    {x - 50, 196, 100, 108}, stone, rocky);
        Shade::Body(cr, Path::RoundedRectFn(x - 32, 280, 64, 90, 22), {x - 32, 280, 64, 90},
                    stone.Darker(0.1), rocky);
        Shade::Body(cr, Path::SmoothFn(CreatureShapes::Fluffy(x, 400, 58, 56, 6, 0.08, 9), 0.7),
                    {x - 58, 344, 116, 112}, stone.Lighter(0.05), rocky);
    }
}

// Paints halo, arms, body, shading and face from back to front. The arms start 110 from the centre
// at y 270, inside a body whose edge there lies about 140 away, so the body hides where they begin
// and they seem to grow out of it.
void Ghost(cairo_t* cr) {
    const Color ectoplasm = Color::Hex(0xd7e6ff);
    Shade::Glow(cr, CX, 280, 230, Color::Hex(0x8fd3ff, 0.35));
    // The outline goes from the top down the left side, across the hem and up the right side.
    // Along the hem the points swing between low tips, 482 or close to G, and notches near 450,
    // which gives the wavy edge. The hem is uneven, so the full list is written out in place of a
    // mirrored half.
    const PathFn body = Path::SmoothFn({{CX, 74},
                                        {168, 94},
                                        {118, 160},
                                        {100, 250},
                                        {104, 350},
                                        {112, 440},
                                        {146, 482},
                                        {182, 446},
                                        {214, G},
                                        {250, 452},
                                        {286, G - 4},
                                        {320, 448},
                                        {352, 482},
                                        {372, 440},
                                        {378, 350},
                                        {380, 250},
                                        {362, 160},
                                        {312, 94}});
    for (double side : {-1.0, 1.0}) {
        CreatureShapes::Tentacle(
            cr, {{CX + side * 110, 270}, {CX + side * 170, 250}, {CX + side * 196, 200}}, 54, 30,
            ectoplasm.Darker(0.05), false);
    }
    Shade::Body(
        cr, body, {100, 74, 280, G - 74}, ectoplasm,
        {.highlight = 0.6, .shadow = 0.3, .gloss = 0.6, .outline = 6.0, .outlineDark = 0.55});
    Shade::BottomShadow(cr, body, 340, G, Color::Hex(0x7b8cff, 0.45));
    for (double side : {-1.0, 1.0}) {
        const double x = CX + side * 52;
        Shade::Flat(cr, Path::EllipseFn(x, 232, 30, 44), Color::Hex(0x1b1435), Color::Hex(0x0e0a1c),
                    4.0);
        // The highlight offsets are not multiplied by side, so both eyes catch light from the same
        // direction: the large spots land at 179 and 283, each 9 left of its eye's centre.
        // Mirroring them would make the eyes look lit from two lamps.
        Shade::Gloss(cr, x - 9, 214, 10, 14, 0.95);
        Shade::Gloss(cr, x + 10, 252, 5, 6, 0.8);
    }
    CreatureParts::DrawBlush(cr, CX - 96, 290, 26, Color::Hex(0x9aa8ff));
    CreatureParts::DrawBlush(cr, CX + 96, 290, 26, Color::Hex(0x9aa8ff));
    Shade::Flat(cr, Path::EllipseFn(CX, 318, 30, 38), Color::Hex(0x2a1840), Color::Hex(0x0e0a1c),
                4.5);
    // The default Color is opaque black, so what suppresses the outline is the width of 0.0, not
    // the colour. Other borderless shapes, such as the sparks of the fire spirit, rely on the same
    // pair of arguments.
    Shade::Flat(cr, Path::EllipseFn(CX, 336, 16, 14), Color::Hex(0xe0576f), Color(), 0.0);
}

void FireSpirit(cairo_t* cr) {
    const Color ember = Color::Hex(0xff6a1a);
    Shade::Glow(cr, CX, 300, 240, Color::Hex(0xff9a2a, 0.4));
    const std::vector<Point> outline = {{252, 26},  {282, 112}, {338, 64},  {346, 152},
                                        {404, 132}, {392, 236}, {404, 330}, {368, 420},
                                        {CX, 452},  {112, 420}, {76, 330},  {88, 236},
                                        {74, 140},  {132, 170}, {146, 84},  {206, 128}};
    const PathFn flame = Path::SmoothFn(outline, 0.8);
    // The inner circle sits at y 340 with radius 10 and the outer one at y 300 with radius 250, so
    // the hot centre lies low in the flame. Stops are fractions of the way between the circles:
    // 0.35 falls on a circle of radius 10 + 0.35 * 240 = 94 around y 326.
    const Pattern fire = Pattern::Radial(CX, 340, 10, CX, 300, 250,
                                         {{0.0, Color::Hex(0xfff6b0)},
                                          {0.35, Color::Hex(0xffc83a)},
                                          {0.7, ember},
                                          {1.0, Color::Hex(0xc81e10)}});
    cairo_new_path(cr);
    flame(cr);
    fire.Use(cr);
    cairo_fill(cr);
    std::vector<Point> core;
    for (const Point& p : outline) {
        // Shrinks the outline towards the point (CX, 330) to get a paler inner flame of the same
        // shape. The tip at {252, 26} moves to 240 + 12 * 0.62 = 247.4 and 330 - 304 * 0.62 =
        // 141.5. Taking the centre low keeps the core near the coals.
        core.push_back({CX + (p.x - CX) * 0.62, 330 + (p.y - 330) * 0.62});
    }
    Shade::Flat(cr, Path::SmoothFn(core, 0.8), Color::Hex(0xffe680, 0.75), Color(), 0.0);
    Shade::Stroke(cr, flame, Color::Hex(0x8a1208), 6.0);
    // Coals it burns on.
    for (const auto& [x, y, rx, ry] : std::vector<std::array<double, 4>>{
             {CX - 96, G - 30, 64, 34}, {CX + 96, G - 30, 64, 34}, {CX, G - 36, 84, 40}}) {
        Shade::Body(cr, Path::SmoothFn(CreatureShapes::Fluffy(x, y, rx, ry, 5, 0.08, 3), 0.7),
                    {x - rx, y - ry, 2 * rx, 2 * ry}, Color::Hex(0x4a3a3a),
                    {.gloss = 0.2, .outline = 5.0});
        cairo_save(cr);
        Color::Hex(0xffa53a).Use(cr);
        cairo_set_line_width(cr, 4.0);
        cairo_new_path(cr);
        cairo_move_to(cr, x - rx * 0.5, y - 4);
        cairo_line_to(cr, x - rx * 0.1, y + 8);
        cairo_line_to(cr, x + rx * 0.4, y - 2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    CreatureShapes::EyePair(cr, CX,
                            {.y = 292,
                             .radius = 34,
                             .iris = Color::Hex(0xb3160c),
                             .outline = Color::Hex(0x6a0c04),
                             .lid = 0.3,
                             .lidSlant = 0.9,
                             .lidColor = Color::Hex(0xffb340),
                             .pupil = 0.5},
                            104);
    CreatureParts::DrawMouth(cr, {.x = CX,
                                  .y = 356,
                                  .width = 132,
                                  .height = 48,
                                  .smile = 0.5,
                                  .teeth = 4,
                                  .fangs = false,
                                  .inside = Color::Hex(0x7a1206),
                                  .outline = Color::Hex(0x6a0c04)});
    // The generator is local and starts from a fixed seed, so the sparks do not depend on which
    // painters ran before. Values are drawn in the order x, y, r for each spark; adding or
    // reordering a draw would move the sparks that follow.
    Random random(21);
    for (int i = 0; i < 9; ++i) {
        const double x = random.Range(60, 420);
        const double y = random.Range(40, 300);
        const double r = random.Range(4, 9);
        Shade::Glow(cr, x, y, r * 3.0, Color::Hex(0xffd24a, 0.8));
        Shade::Flat(cr, Path::EllipseFn(x, y, r, r), Color::Hex(0xfff3a0), Color(), 0.0);
    }
}

// Roots and branches come first, then the trunk over their inner ends, the crown over the top of
// the trunk, and the face last. The branches start 90 from the centre at y 300, while the trunk's
// edge is about 104 away there, so their beginnings stay hidden.
void Treant(cairo_t* cr) {
    const Color bark = Color::Hex(0x8a5a32);
    const Color leaf = Color::Hex(0x55b04a);
    for (const auto& root :
         std::vector<std::vector<Point>>{{{170, 420}, {120, 462}, {64, G - 8}},
                                         {{210, 440}, {196, 476}, {176, G - 6}},
                                         {{270, 440}, {286, 476}, {306, G - 6}},
                                         {{310, 420}, {362, 462}, {416, G - 8}}}) {
        CreatureShapes::Tentacle(cr, root, 54, 18, bark.Darker(0.1), false);
    }
    for (double side : {-1.0, 1.0}) {
        CreatureShapes::Tentacle(cr,
                                 {{CX + side * 90, 300},
                                  {CX + side * 170, 270},
                                  {CX + side * 200, 190},
                                  {CX + side * 226, 150}},
                                 44, 14, bark, false);
        CreatureShapes::Tentacle(cr, {{CX + side * 190, 214}, {CX + side * 226, 206}}, 14, 8, bark,
                                 false);
    }
    // Just half of the outline is listed, from the top of the axis down the left side to the
    // bottom. Path::Mirror reflects it about CX, so {160, 156} gains a partner at {320, 156}. The
    // first and last points lie on the axis, where the halves meet. The box follows from the
    // result: 132 to 348 is 216 wide.
    const PathFn trunk = Path::SmoothFn(
        Path::Mirror({{CX, 150}, {160, 156}, {140, 250}, {132, 360}, {150, 446}, {CX, 456}}, CX),
        0.8);
    Shade::Body(cr, trunk, {132, 150, 216, 306}, bark, {.gloss = 0.2});
    cairo_save(cr);
    cairo_new_path(cr);
    trunk(cr);
    cairo_clip(cr);
    bark.Darker(0.35).Use(cr);
    cairo_set_line_width(cr, 5.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (const auto& line : std::vector<std::vector<Point>>{{{160, 200}, {152, 300}, {166, 420}},
                                                            {{322, 210}, {330, 310}, {316, 430}},
                                                            {{200, 390}, {210, 440}},
                                                            {{286, 380}, {276, 446}},
                                                            {{240, 400}, {244, 450}}}) {
        cairo_new_path(cr);
        Path::SmoothOpen(cr, line);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Leafy crown.
    for (const auto& [x, y, r, seed] : std::vector<std::array<double, 4>>{{CX - 112, 150, 74, 1},
                                                                          {CX + 112, 150, 74, 2},
                                                                          {CX - 56, 92, 84, 3},
                                                                          {CX + 60, 96, 80, 4},
                                                                          {CX, 150, 90, 5}}) {
        const PathFn clump = Path::SmoothFn(
            CreatureShapes::Fluffy(x, y, r, r * 0.8, 7, 0.12, static_cast<std::uint64_t>(seed)));
        Shade::Body(cr, clump, {x - r, y - r, 2 * r, 2 * r}, leaf,
                    {.highlight = 0.4, .gloss = 0.35, .outline = 5.0});
    }
    for (const auto& [x, y] :
         std::vector<std::array<double, 2>>{{150, 120}, {300, 70}, {330, 170}}) {
        Shade::Body(cr, Path::EllipseFn(x, y, 14, 14), {x - 14, y - 14, 28, 28},
                    Color::Hex(0xff5a4a), {.gloss = 0.6, .outline = 3.5});
    }
    // Hollow eyes with a light inside, and a hollow mouth.
    for (double side : {-1.0, 1.0}) {
        // The sockets sit 46 from the centre and the EyePair call below passes 92, twice that, so
        // the glowing eyes land inside the hollows. The sockets have to come first, as the eyes
        // are painted on top of them.
        Shade::Flat(cr, Path::EllipseFn(CX + side * 46, 278, 36, 30), Color::Hex(0x2b170c),
                    bark.Darker(0.6), 5.0);
    }
    CreatureShapes::EyePair(
        cr, CX, {.y = 282, .radius = 17, .iris = Color::Hex(0xffe14a), .glowing = true}, 92);
    const PathFn mouth = Path::SmoothFn(
        {{CX - 50, 350}, {CX, 340}, {CX + 52, 352}, {CX + 30, 392}, {CX - 26, 394}}, 0.8);
    Shade::Flat(cr, mouth, Color::Hex(0x2b170c), bark.Darker(0.6), 5.0);
}

void Yeti(cairo_t* cr) {
    const Color fur = Color::Hex(0xeef4ff);
    const Color skin = Color::Hex(0x6aa6e8);
    const Shade::Light furry{
        .highlight = 0.3, .shadow = 0.28, .gloss = 0.25, .outline = 6.0, .outlineDark = 0.55};
    for (double side : {-1.0, 1.0}) {
        CreatureParts::DrawFoot(cr, CX + side * 78, G, 116, 56, skin, 4);
    }
    const PathFn body = Path::SmoothFn(CreatureShapes::Fluffy(CX, 300, 168, 178, 16, 0.06, 31));
    Shade::Body(cr, body, {72, 122, 336, 356}, fur, furry);
    Shade::BottomShadow(cr, body, 330, 480, Color::Hex(0x9fb4de, 0.6));
    for (double side : {-1.0, 1.0}) {
        // Base, tip and bend are all multiplied by side. Without the sign on the bend, 30 or -30,
        // both horns would curve the same way instead of mirroring each other.
        CreatureParts::DrawHorn(cr, CX + side * 70, 150, CX + side * 150, 50, 42, side * 30,
                                Color::Hex(0xd9c7a3));
        const PathFn arm = CreatureShapes::Tapered(
            {{CX + side * 150, 250}, {CX + side * 196, 330}, {CX + side * 196, 410}}, 78, 64);
        Shade::Body(cr, arm, {CX + side * 196 - 50, 250, 100, 170}, fur, furry);
        Shade::Body(cr, Path::EllipseFn(CX + side * 196, 428, 36, 30),
                    {CX + side * 196 - 36, 398, 72, 60}, skin, {.gloss = 0.4, .outline = 5.0});
    }
    const PathFn face = Path::SmoothFn(
        Path::Mirror({{CX, 176}, {170, 184}, {140, 240}, {152, 310}, {196, 342}, {CX, 348}}, CX));
    Shade::Body(cr, face, {140, 176, 200, 172}, skin, {.gloss = 0.45, .outline = 5.0});
    CreatureShapes::EyePair(cr, CX,
                            {.y = 236,
                             .radius = 30,
                             .iris = Color::Hex(0x7ad0ff),
                             .lid = 0.3,
                             .lidSlant = 0.8,
                             .lidColor = skin,
                             .pupil = 0.45},
                            86);
    CreatureParts::DrawBrow(cr, CX - 44, 200, 70, 0.4, fur);
    CreatureParts::DrawBrow(cr, CX + 44, 200, 70, -0.4, fur);
    // Omitted fields keep the defaults of CreatureParts::Mouth, so teeth and fangs are switched
    // off by name to leave just the lower fangs. The bat's mouth sets neither and takes whatever
    // the defaults give.
    CreatureParts::DrawMouth(cr, {.x = CX,
                                  .y = 292,
                                  .width = 118,
                                  .height = 40,
                                  .smile = 0.2,
                                  .teeth = 0,
                                  .fangs = false,
                                  .lowerFangs = true,
                                  .inside = Color::Hex(0x23304f)});
}

void Cactus(cairo_t* cr) {
    const Color green = Color::Hex(0x4db356);
    const Shade::Light plant{.highlight = 0.35, .gloss = 0.3, .outline = 6.0};
    Shade::Body(cr, Path::EllipseFn(CX, G - 14, 190, 30), {50, G - 44, 380, 60},
                Color::Hex(0xe2b66a), {.gloss = 0.0, .outline = 5.0});
    const PathFn armLeft =
        CreatureShapes::Tapered({{170, 330}, {100, 320}, {92, 230}, {96, 190}}, 64, 58);
    const PathFn armRight =
        CreatureShapes::Tapered({{310, 290}, {384, 276}, {390, 190}, {388, 150}}, 62, 56);
    Shade::Body(cr, armLeft, {60, 160, 120, 200}, green.Darker(0.05), plant);
    Shade::Body(cr, armRight, {300, 120, 120, 200}, green.Darker(0.05), plant);
    const PathFn body = Path::SmoothFn(
        Path::Mirror({{CX, 104}, {176, 116}, {160, 200}, {158, 330}, {164, 460}, {CX, 478}}, CX));
    Shade::Body(cr, body, {158, 104, 164, 374}, green, plant);
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    green.Darker(0.3).Alpha(0.7).Use(cr);
    cairo_set_line_width(cr, 5.0);
    for (double x : {188.0, 292.0}) {
        cairo_new_path(cr);
        // The grooves follow the bulge of the body, bending outwards on their way down. The left
        // one runs from 196 through 188 to 190 and the right one from 284 through 292 to 290; the
        // ternary flips the offset to mirror them.
        Path::SmoothOpen(cr,
                         {{x + (x < CX ? 8 : -8), 130}, {x, 300}, {x + (x < CX ? 2 : -2), 470}});
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Spines in rows.
    cairo_save(cr);
    Color::Hex(0xfff3c4).Use(cr);
    cairo_set_line_width(cr, 3.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    auto spine = [&](double x, double y, double dx) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + dx, y - 8);
        cairo_stroke(cr);
    };
    // Eight steps from 140 to 448. The right column is shifted down by 20, nearly half of the step
    // of 44, so the spines alternate between the sides instead of facing each other.
    for (double y = 140; y < 460; y += 44) {
        spine(166, y, -14);
        spine(314, y + 20, 14);
    }
    // Spines for the outer edges of the arms at y 210, 250 and 290. The right arm ends 40 higher
    // than the left, at 150 against 190, and y - 40 carries its spines up by the same amount.
    for (double y = 210; y < 320; y += 40) {
        spine(66, y, -12);
        spine(418, y - 40, 12);
    }
    cairo_restore(cr);
    // Flower.
    for (int i = 0; i < 6; ++i) {
        // Six petals stand 60 degrees apart on an ellipse of 24 by 20 around (CX, 96). Petal 0 is
        // centred at (264, 96) and petal 1 at about (252, 113.3). They share one box for the whole
        // flower, and the yellow centre is painted afterwards to cover their inner ends.
        const double angle = i * PI / 3.0;
        Shade::Body(cr,
                    Path::EllipseFn(CX + 24 * std::cos(angle), 96 + 20 * std::sin(angle), 24, 18),
                    {CX - 50, 70, 100, 60}, Color::Hex(0xff5fa2), {.gloss = 0.3, .outline = 3.5});
    }
    Shade::Body(cr, Path::EllipseFn(CX, 96, 16, 14), {CX - 16, 82, 32, 28}, Color::Hex(0xffd54a),
                {.gloss = 0.5, .outline = 3.0});
    CreatureShapes::EyePair(cr, CX,
                            {.y = 230,
                             .radius = 30,
                             .iris = Color::Hex(0x2f5d1e),
                             .lid = 0.35,
                             .lidSlant = 0.9,
                             .lidColor = green,
                             .pupil = 0.6},
                            80);
    CreatureParts::DrawMouth(
        cr,
        {.x = CX, .y = 290, .width = 90, .height = 46, .smile = 0.35, .teeth = 3, .fangs = false});
}

void Pumpkin(cairo_t* cr) {
    const Color orange = Color::Hex(0xff8a1e);
    const Color vine = Color::Hex(0x3f8a3a);
    for (double side : {-1.0, 1.0}) {
        CreatureParts::DrawFoot(cr, CX + side * 86, G, 96, 40, vine.Darker(0.1), 3);
        CreatureShapes::Tentacle(cr,
                                 {{CX + side * 150, 330},
                                  {CX + side * 206, 300},
                                  {CX + side * 210, 230},
                                  {CX + side * 186, 200}},
                                 28, 12, vine, false);
    }
    // Ribs: overlapping lobes, outer ones darker.
    const std::array<std::array<double, 3>, 5> lobes = {{{CX - 96, 100, 0.18},
                                                         {CX + 96, 100, 0.18},
                                                         {CX - 48, 124, 0.08},
                                                         {CX + 48, 124, 0.08},
                                                         {CX, 136, 0.0}}};
    // Table order is paint order: the outer lobes come first and the middle one last, so the
    // nearer ribs overlap the farther ones. The third value darkens towards the sides: 0.18 takes
    // the full red channel of the orange down to 0.82, while 0.0 leaves the middle lobe unchanged.
    for (const auto& [x, rx, dark] : lobes) {
        const PathFn lobe = Path::EllipseFn(x, 310, rx, 160);
        Shade::Body(cr, lobe, {x - rx, 150, 2 * rx, 320}, orange.Darker(dark),
                    {.highlight = 0.35, .gloss = 0.35, .outline = 6.0});
    }
    CreatureShapes::Tentacle(cr, {{CX, 166}, {CX + 6, 124}, {CX + 30, 98}}, 40, 26,
                             Color::Hex(0x6b8a2a), false);
    const PathFn leafShape =
        Path::SmoothFn({{CX + 20, 150}, {CX + 80, 110}, {CX + 150, 130}, {CX + 90, 170}}, 0.8);
    Shade::Body(cr, leafShape, {CX + 20, 110, 130, 60}, vine, {.gloss = 0.3, .outline = 4.5});
    // Carved face lit from inside.
    const Color inner = Color::Hex(0xffe45a);
    cairo_save(cr);
    for (double side : {-1.0, 1.0}) {
        const PathFn eye =
            Path::PolygonFn({{CX + side * 20, 268}, {CX + side * 96, 232}, {CX + side * 82, 292}});
        Shade::Glow(cr, CX + side * 64, 266, 70, inner.Alpha(0.45));
        // Zero x and width are enough for the box because the blend runs from top to bottom: it
        // starts at 232 and is 60 high, which matches the polygon's extremes of 232 and 292. The
        // mouth does the same with 326 and 86.
        Shade::Vertical(cr, eye, {0, 232, 0, 60}, inner, Color::Hex(0xff9a1a), Color::Hex(0x7a2e05),
                        5.0);
    }
    const PathFn mouth = Path::PolygonFn({{CX - 120, 330},
                                          {CX - 80, 344},
                                          {CX - 60, 326},
                                          {CX - 30, 350},
                                          {CX, 330},
                                          {CX + 30, 350},
                                          {CX + 60, 326},
                                          {CX + 80, 344},
                                          {CX + 120, 330},
                                          {CX + 84, 400},
                                          {CX + 40, 388},
                                          {CX, 412},
                                          {CX - 40, 388},
                                          {CX - 84, 400}});
    Shade::Glow(cr, CX, 370, 140, inner.Alpha(0.4));
    Shade::Vertical(cr, mouth, {0, 326, 0, 86}, inner, Color::Hex(0xff9a1a), Color::Hex(0x7a2e05),
                    5.0);
    cairo_restore(cr);
}

void Octopus(cairo_t* cr) {
    const Color skin = Color::Hex(0xc453d6);
    // The arms are vectors because they have three or four points. They are listed from the
    // outermost pair to the innermost and painted in that order, so inner arms overlap outer ones.
    // They start between y 330 and 360, and the head, which reaches down to 376 at the centre, is
    // painted over these starts.
    const std::array<std::vector<Point>, 6> arms = {{
        {{CX - 60, 330}, {CX - 150, 380}, {CX - 200, 460}, {CX - 160, 480}},
        {{CX + 60, 330}, {CX + 150, 380}, {CX + 200, 460}, {CX + 160, 480}},
        {{CX - 40, 350}, {CX - 100, 430}, {CX - 110, G - 14}, {CX - 70, G - 26}},
        {{CX + 40, 350}, {CX + 100, 430}, {CX + 110, G - 14}, {CX + 70, G - 26}},
        {{CX - 14, 360}, {CX - 30, 440}, {CX - 10, G - 10}},
        {{CX + 14, 360}, {CX + 30, 440}, {CX + 12, G - 10}},
    }};
    for (const auto& arm : arms) {
        CreatureShapes::Tentacle(cr, arm, 64, 18, skin.Darker(0.08), true);
    }
    const PathFn head = Path::SmoothFn(Path::Mirror(
        {{CX, 52}, {150, 70}, {86, 150}, {72, 250}, {104, 340}, {170, 370}, {CX, 376}}, CX));
    Shade::Body(cr, head, {72, 52, 336, 324}, skin, {.highlight = 0.4, .gloss = 0.7});
    cairo_save(cr);
    cairo_new_path(cr);
    head(cr);
    cairo_clip(cr);
    for (const auto& [x, y, r] : std::vector<std::array<double, 3>>{
             {150, 150, 14}, {330, 130, 18}, {360, 210, 10}, {120, 240, 10}, {300, 80, 9}}) {
        Shade::Flat(cr, Path::EllipseFn(x, y, r, r * 0.85), skin.Darker(0.25), skin.Darker(0.45),
                    2.5);
    }
    cairo_restore(cr);
    CreatureShapes::EyePair(cr, CX,
                            {.y = 240,
                             .radius = 44,
                             .iris = Color::Hex(0xffc21a),
                             .lid = 0.3,
                             .lidSlant = 0.7,
                             .lidColor = skin,
                             .pupil = 0.35},
                            128);
    CreatureParts::DrawBrow(cr, CX - 64, 186, 78, 0.35, skin.Darker(0.55));
    CreatureParts::DrawBrow(cr, CX + 64, 186, 78, -0.35, skin.Darker(0.55));
    CreatureParts::DrawMouth(
        cr,
        {.x = CX, .y = 308, .width = 70, .height = 34, .smile = 0.0, .teeth = 0, .fangs = true});
}

void Beholder(cairo_t* cr) {
    const Color skin = Color::Hex(0xc73a55);
    // Stalks and lower arms are painted before the round body so that it hides their roots. At 80
    // from the centre the top edge of the ellipse is at about y 135, and the outer stalks start at
    // 150, just inside. A smaller body would expose them.
    for (const auto& stalk :
         std::vector<std::vector<Point>>{{{CX - 80, 150}, {CX - 130, 80}, {CX - 180, 70}},
                                         {{CX - 30, 120}, {CX - 40, 50}, {CX - 70, 24}},
                                         {{CX + 30, 120}, {CX + 50, 56}, {CX + 90, 30}},
                                         {{CX + 80, 150}, {CX + 140, 90}, {CX + 190, 90}}}) {
        CreatureShapes::Tentacle(cr, stalk, 26, 16, skin.Darker(0.1), false);
        // The eye is placed from the last point of its stalk, so it follows when a stalk is
        // reshaped. It is drawn within the same pass, which puts it over the stalk's tip.
        CreatureParts::DrawEye(cr, {.x = stalk.back().x,
                                    .y = stalk.back().y,
                                    .radius = 20,
                                    .iris = Color::Hex(0x3ad17a),
                                    .lookY = 0.4});
    }
    for (const auto& arm :
         std::vector<std::vector<Point>>{{{CX - 60, 400}, {CX - 90, 450}, {CX - 70, G - 6}},
                                         {{CX, 420}, {CX + 10, 460}, {CX - 6, G - 4}},
                                         {{CX + 60, 400}, {CX + 94, 450}, {CX + 80, G - 6}}}) {
        CreatureShapes::Tentacle(cr, arm, 34, 14, skin.Darker(0.15), false);
    }
    const PathFn body = Path::EllipseFn(CX, 276, 168, 160);
    Shade::Body(cr, body, {72, 116, 336, 320}, skin, {.highlight = 0.4, .gloss = 0.7});
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    for (const auto& [x, y, r] : std::vector<std::array<double, 3>>{
             {110, 230, 12}, {370, 300, 14}, {340, 180, 9}, {130, 340, 9}}) {
        Shade::Flat(cr, Path::EllipseFn(x, y, r, r), skin.Darker(0.25), skin.Darker(0.45), 2.5);
    }
    cairo_restore(cr);
    CreatureParts::DrawEye(cr, {.x = CX,
                                .y = 236,
                                .radius = 78,
                                .iris = Color::Hex(0x3ad17a),
                                .lid = 0.22,
                                .lidSlant = 0.0,
                                .lidColor = skin.Darker(0.05),
                                .pupil = 0.4});
    CreatureParts::DrawMouth(cr, {.x = CX,
                                  .y = 350,
                                  .width = 210,
                                  .height = 56,
                                  .smile = 0.35,
                                  .teeth = 7,
                                  .fangs = false,
                                  .lowerFangs = true});
}

void Dragon(cairo_t* cr) {
    const Color scales = Color::Hex(0xe0452f);
    const Color belly = Color::Hex(0xffd36b);
    for (double side : {-1.0, 1.0}) {
        CreatureShapes::Wing(cr, CX, side, 250, 214, 170, Color::Hex(0xb8322a),
                             scales.Darker(0.25));
    }
    CreatureShapes::Tentacle(cr,
                             {{CX + 60, 440}, {CX + 170, 450}, {CX + 210, 380}, {CX + 190, 330}},
                             54, 16, scales.Darker(0.1), false);
    Shade::Body(cr, Path::PolygonFn({{CX + 178, 340}, {CX + 224, 300}, {CX + 214, 352}}),
                {CX + 170, 296, 60, 60}, scales.Darker(0.2), {.gloss = 0.0, .outline = 4.0});
    for (double side : {-1.0, 1.0}) {
        CreatureParts::DrawFoot(cr, CX + side * 70, G, 100, 50, scales.Darker(0.05), 3);
    }
    const PathFn body = Path::SmoothFn(
        Path::Mirror({{CX, 250}, {170, 264}, {130, 340}, {128, 420}, {166, 470}, {CX, 478}}, CX));
    Shade::Body(cr, body, {128, 250, 224, 228}, scales, {.gloss = 0.4});
    const PathFn plate = Path::SmoothFn(
        Path::Mirror({{CX, 290}, {196, 300}, {176, 370}, {186, 446}, {CX, 462}}, CX));
    Shade::Body(cr, plate, {176, 290, 128, 172}, belly,
                {.gloss = 0.3, .outline = 4.0, .outlineDark = 0.45});
    cairo_save(cr);
    cairo_new_path(cr);
    plate(cr);
    cairo_clip(cr);
    belly.Darker(0.35).Use(cr);
    cairo_set_line_width(cr, 3.5);
    // Five belly lines, at y 320 to 440 in steps of 30. Their ends at x 170 and 310 lie outside
    // the plate, which spans 176 to 304, and the clip trims them to its edge. The curve sags by
    // three quarters of the control offset: for y 320 it starts at 314 and is lowest at 323.
    for (double y = 320; y < 460; y += 30) {
        cairo_new_path(cr);
        cairo_move_to(cr, 170, y - 6);
        cairo_curve_to(cr, 210, y + 6, 270, y + 6, 310, y - 6);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    for (double side : {-1.0, 1.0}) {
        CreatureShapes::Tentacle(
            cr, {{CX + side * 90, 320}, {CX + side * 126, 360}, {CX + side * 118, 392}}, 34, 24,
            scales.Darker(0.05), false);
        CreatureParts::DrawHorn(cr, CX + side * 60, 140, CX + side * 140, 40, 36, side * 26,
                                Color::Hex(0xf4e6c0));
    }
    const PathFn head = Path::SmoothFn(CreatureShapes::Fluffy(CX, 190, 116, 92, 8, 0.02, 41));
    Shade::Body(cr, head, {124, 98, 232, 184}, scales, {.gloss = 0.6});
    const PathFn snout = Path::EllipseFn(CX, 240, 70, 42);
    Shade::Body(cr, snout, {170, 198, 140, 84}, scales.Lighter(0.12),
                {.gloss = 0.4, .outline = 5.0});
    for (double side : {-1.0, 1.0}) {
        Shade::Flat(cr, Path::EllipseFn(CX + side * 22, 232, 8, 6), scales.Darker(0.6), Color(),
                    0.0);
    }
    for (double side : {-1.0, 1.0}) {
        // A slanted lid is not symmetric, so the eye is told which side it belongs to. The golden
        // pig's eyes set neither lid nor slant and leave rightSide out.
        CreatureParts::DrawEye(cr, {.x = CX + side * 56,
                                    .y = 172,
                                    .radius = 30,
                                    .iris = Color::Hex(0xffc51a),
                                    .lid = 0.3,
                                    .lidSlant = 0.8,
                                    .rightSide = side > 0,
                                    .lidColor = scales,
                                    .pupil = 0.3});
    }
    CreatureParts::DrawMouth(
        cr,
        {.x = CX, .y = 262, .width = 96, .height = 22, .smile = 0.5, .teeth = 0, .fangs = true});
}

void Goblin(cairo_t* cr) {
    const Color skin = Color::Hex(0x8cbf4a);
    const Color leather = Color::Hex(0x8a5a38);
    for (double side : {-1.0, 1.0}) {
        CreatureParts::DrawFoot(cr, CX + side * 56, G, 90, 40, leather.Darker(0.2), 2);
        CreatureShapes::Tentacle(cr, {{CX + side * 50, 400}, {CX + side * 56, G - 30}}, 40, 36,
                                 skin.Darker(0.1), false);
    }
    // The club, held in the right hand behind the body.
    for (const auto& [x, y, dx] : std::vector<std::array<double, 3>>{
             {CX + 172, 190, -1}, {CX + 220, 170, 1}, {CX + 168, 250, -1}, {CX + 212, 232, 1}}) {
        // Each row is a spike's root and the direction it points in: a triangle with a base of 20
        // at x and its tip 24 sideways, so the first one runs from 412 to 388. The club is painted
        // right after and covers the bases.
        Shade::Flat(cr, Path::PolygonFn({{x, y - 10}, {x, y + 10}, {x + dx * 24, y - 4}}),
                    Color::Hex(0xe8e8e8), Color::Hex(0x4a4a4a), 3.0);
    }
    // The two widths grow from 34 to 70 along the path, the reverse of the usual taper, so the
    // club thickens towards its top. Its grip starts at {CX + 150, 430}, next to the hand painted
    // later at {CX + 150, 424}; the hand covers the grip and so appears to hold it. Move both
    // together.
    CreatureShapes::Tentacle(cr, {{CX + 150, 430}, {CX + 172, 320}, {CX + 194, 170}}, 34, 70,
                             Color::Hex(0xa0703e), false);
    const PathFn torso = Path::SmoothFn(
        Path::Mirror({{CX, 290}, {180, 296}, {150, 360}, {150, 420}, {CX, 430}}, CX));
    Shade::Body(cr, torso, {150, 290, 180, 140}, leather, {.gloss = 0.3});
    Shade::Flat(cr, Path::RoundedRectFn(152, 392, 176, 20, 6), Color::Hex(0x4a3020),
                Color::Hex(0x2a1a10), 3.0);
    Shade::Body(cr, Path::RoundedRectFn(CX - 16, 388, 32, 28, 5), {CX - 16, 388, 32, 28},
                Color::Hex(0xf0c040), {.gloss = 0.5, .outline = 3.0});
    for (double side : {-1.0, 1.0}) {
        CreatureShapes::Tentacle(
            cr, {{CX + side * 80, 320}, {CX + side * 126, 370}, {CX + side * 150, 420}}, 40, 30,
            skin, false);
        Shade::Body(cr, Path::EllipseFn(CX + side * 150, 424, 26, 24),
                    {CX + side * 150 - 26, 400, 52, 48}, skin, {.gloss = 0.3, .outline = 5.0});
        const PathFn ear = Path::SmoothFn(
            {{CX + side * 100, 170}, {CX + side * 226, 120}, {CX + side * 120, 230}}, 0.5);
        Shade::Body(cr, ear, {CX + std::min(side * 100, side * 226), 120, 126, 110}, skin,
                    {.gloss = 0.3});
    }
    const PathFn head = Path::SmoothFn(CreatureShapes::Fluffy(CX, 196, 112, 104, 8, 0.02, 51));
    Shade::Body(cr, head, {128, 92, 224, 208}, skin, {.gloss = 0.55});
    // Helmet.
    const PathFn helmet = [](cairo_t* c) {
        // The dome is one cubic curve with both control points at y 60. It does not reach them:
        // its top is a quarter of 166 plus three quarters of 60, which is 86.5. The lower edge
        // runs back with controls at 150 and arches up to 154.
        cairo_move_to(c, 120, 166);
        cairo_curve_to(c, 130, 60, 350, 60, 360, 166);
        cairo_curve_to(c, 300, 150, 180, 150, 120, 166);
        cairo_close_path(c);
    };
    Shade::Body(cr, helmet, {120, 70, 240, 96}, Color::Hex(0x9aa4b4), {.gloss = 0.7});
    CreatureParts::DrawHorn(cr, CX, 92, CX + 4, 40, 28, 0, Color::Hex(0xd9d2c0));
    CreatureShapes::EyePair(cr, CX,
                            {.y = 196,
                             .radius = 28,
                             .iris = Color::Hex(0xffd21e),
                             .lid = 0.35,
                             .lidSlant = 0.9,
                             .lidColor = skin,
                             .pupil = 0.4},
                            92);
    const PathFn nose =
        Path::SmoothFn({{CX, 196}, {CX + 22, 240}, {CX + 4, 256}, {CX - 18, 244}}, 0.8);
    Shade::Body(cr, nose, {CX - 18, 196, 40, 60}, skin.Darker(0.05),
                {.gloss = 0.4, .outline = 4.0});
    CreatureParts::DrawMouth(cr, {.x = CX,
                                  .y = 262,
                                  .width = 128,
                                  .height = 32,
                                  .smile = 0.5,
                                  .teeth = 4,
                                  .fangs = false,
                                  .lowerFangs = true});
}

void Slime(cairo_t* cr) {
    const Color body = Color::Hex(0x5ccf4e);
    const std::vector<Point> half = {{240, 64},  {226, 104}, {196, 134}, {150, 176},
                                     {112, 236}, {82, 312},  {60, 390},  {50, 450},
                                     {70, 486},  {130, G},   {240, G}};
    const PathFn shape = Path::SmoothFn(Path::Mirror(half, CX));
    // Gloss is 0.0 here because the highlights are added by hand after the jelly; shading them in
    // at this point would bury them under the glow.
    Shade::Body(cr, shape, {50, 64, 380, G - 64}, body,
                {.highlight = 0.45, .shadow = 0.4, .gloss = 0.0, .outline = 7.0});
    // Translucent jelly: a darker core and a few bubbles inside.
    cairo_save(cr);
    cairo_new_path(cr);
    shape(cr);
    cairo_clip(cr);
    Shade::Glow(cr, 250, 430, 170, body.Darker(0.35).Alpha(0.45));
    for (const auto& [x, y, r] : std::vector<std::array<double, 3>>{
             {120, 420, 16}, {150, 456, 9}, {362, 300, 12}, {340, 446, 18}, {380, 410, 8}}) {
        Shade::Flat(cr, Path::EllipseFn(x, y, r, r), WHITE.Alpha(0.22), WHITE.Alpha(0.45), 2.5);
        Shade::Gloss(cr, x - r * 0.35, y - r * 0.35, r * 0.35, r * 0.25, 0.8);
    }
    Shade::Gloss(cr, 168, 210, 62, 34, 0.75, -0.85);
    Shade::Gloss(cr, 226, 112, 12, 20, 0.7, 0.4);
    cairo_restore(cr);
    // The clip follows the middle of the outline, so glow and bubbles could tint its inner half,
    // 3.5 of the 7.0. Stroking the shape again, after the restore so that the outer half is not
    // cut off, brings back an even rim.
    Shade::Stroke(cr, shape, body.Darker(0.62), 7.0);
    CreatureShapes::EyePair(
        cr, CX, {.y = 318, .radius = 46, .iris = Color::Hex(0x2d2a52), .lookY = 0.3, .pupil = 0.7},
        118);
    CreatureParts::DrawBlush(cr, 132, 372, 30, Color::Hex(0xff6f8e));
    CreatureParts::DrawBlush(cr, 348, 372, 30, Color::Hex(0xff6f8e));
    CreatureParts::DrawMouth(cr, {.x = CX, .y = 384, .width = 150, .height = 62, .smile = 0.4});
}

void Beetle(cairo_t* cr) {
    const Color shell = Color::Hex(0x3564d8);
    const Color chitin = Color::Hex(0x272a55);
    // Three legs a side, behind the shell.
    for (double side : {-1.0, 1.0}) {
        // Turns an offset from the centre into a point on the current side: at(150, 300) is (90,
        // 300) on the left and (390, 300) on the right. It refers to the loop's side, so it is
        // created anew in each pass.
        auto at = [&](double x, double y) { return Point{CX + side * x, y}; };
        CreatureShapes::Limb(cr, {at(150, 300), at(200, 250), at(206, 196)}, 16, chitin);
        CreatureShapes::Limb(cr, {at(160, 360), at(222, 380), at(214, G - 6)}, 18, chitin);
        CreatureShapes::Limb(cr, {at(90, 420), at(150, 452), at(138, G - 6)}, 18, chitin);
    }
    const PathFn body = Path::EllipseFn(CX, 300, 176, 160);
    Shade::Body(cr, body, {64, 140, 352, 320}, shell, {.highlight = 0.5, .gloss = 0.8});
    // Wing cases: a seam down the middle and a sheen of a second hue.
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    const Pattern sheen = Pattern::Linear(80, 160, 400, 420,
                                          {{0.0, Color::Hex(0x62f0ff, 0.0)},
                                           {0.45, Color::Hex(0x62f0ff, 0.28)},
                                           {0.55, Color::Hex(0xff7ad9, 0.2)},
                                           {0.8, Color::Hex(0xff7ad9, 0.0)}});
    // cairo_paint fills the whole clip region, so it is the clip that keeps the sheen on the
    // shell. At the ends each hue goes to alpha 0.0 instead of to another colour, which lets it
    // fade out without a visible edge, and the highest alpha of 0.28 leaves the shell's shading
    // visible underneath.
    sheen.Use(cr);
    cairo_paint(cr);
    for (double side : {-1.0, 1.0}) {
        for (const auto& [x, y, r] :
             std::vector<std::array<double, 3>>{{70, 210, 20}, {112, 280, 14}, {60, 300, 10}}) {
            Shade::Flat(cr, Path::EllipseFn(CX + side * x, y, r, r * 0.8),
                        Color::Hex(0xaee9ff, 0.55), shell.Darker(0.4), 3.0);
        }
    }
    cairo_restore(cr);
    Shade::Stroke(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, CX, 142);
            cairo_line_to(c, CX, 340);
        },
        shell.Darker(0.6), 6.0);
    // Head with its horn.
    CreatureParts::DrawHorn(cr, CX, 336, CX + 24, 56, 84, -46, Color::Hex(0x3d3f7a));
    // The side horns get opposite bends, 16 and -16, to mirror each other. The three horns start
    // at y 336 or 345, beneath a head that begins at 322, so they must come before it.
    CreatureParts::DrawHorn(cr, CX - 70, 345, CX - 128, 248, 30, 16, Color::Hex(0x3d3f7a));
    CreatureParts::DrawHorn(cr, CX + 70, 345, CX + 128, 248, 30, -16, Color::Hex(0x3d3f7a));
    const PathFn head = Path::SmoothFn(
        Path::Mirror({{CX, 322}, {180, 326}, {136, 360}, {132, 420}, {170, 466}, {CX, 476}}, CX));
    Shade::Body(cr, head, {132, 322, 216, 154}, chitin, {.highlight = 0.55, .gloss = 0.5});
    CreatureShapes::EyePair(cr, CX,
                            {.y = 392,
                             .radius = 26,
                             .iris = Color::Hex(0xffd23a),
                             .lid = 0.3,
                             .lidSlant = 0.9,
                             .lidColor = chitin,
                             .glowing = true},
                            96);
    // Mandibles.
    for (double side : {-1.0, 1.0}) {
        CreatureParts::DrawHorn(cr, CX + side * 34, 456, CX + side * 6, G - 2, 26, side * 18,
                                Color::Hex(0x6b4a3a));
    }
}

void Mushroom(cairo_t* cr) {
    const Color cap = Color::Hex(0xe53b3f);
    const Color stem = Color::Hex(0xf4e3c1);
    CreatureParts::DrawFoot(cr, 188, G, 92, 44, Color::Hex(0x9a6a45), 3);
    CreatureParts::DrawFoot(cr, 292, G, 92, 44, Color::Hex(0x9a6a45), 3);
    for (double side : {-1.0, 1.0}) {
        CreatureShapes::Limb(
            cr, {{CX + side * 96, 352}, {CX + side * 140, 392}, {CX + side * 150, 432}}, 24,
            stem.Darker(0.05));
    }
    const PathFn body = Path::SmoothFn(Path::Mirror(
        {{CX, 236}, {170, 244}, {150, 300}, {142, 380}, {150, 440}, {180, 468}, {CX, 472}}, CX));
    Shade::Body(cr, body, {142, 236, 196, 236}, stem, {.gloss = 0.3});
    // Gills under the cap.
    Shade::Vertical(cr, Path::EllipseFn(CX, 246, 164, 30), {76, 216, 328, 60}, Color::Hex(0xb98a6a),
                    Color::Hex(0xe8c9a0), Color::Hex(0x5e3424), 5.0);
    // The cap is painted over the gills, and the gills over the stem. The gill ellipse spans y 216
    // to 276 while the cap's lower edge is near 250, so a strip of about 26 stays visible below
    // it; lowering the cap would hide the gills.
    const PathFn capShape = Path::SmoothFn(Path::Mirror({{CX, 34},
                                                         {168, 42},
                                                         {98, 80},
                                                         {44, 146},
                                                         {24, 214},
                                                         {50, 250},
                                                         {120, 256},
                                                         {180, 244},
                                                         {CX, 250}},
                                                        CX));
    Shade::Body(cr, capShape, {24, 34, 432, 222}, cap, {.highlight = 0.4, .gloss = 0.7});
    cairo_save(cr);
    cairo_new_path(cr);
    capShape(cr);
    cairo_clip(cr);
    for (const auto& [x, y, r] : std::vector<std::array<double, 3>>{{150, 110, 34},
                                                                    {250, 78, 26},
                                                                    {340, 130, 38},
                                                                    {80, 196, 22},
                                                                    {236, 178, 30},
                                                                    {410, 214, 20}}) {
        Shade::Body(
            cr, Path::EllipseFn(x, y, r, r * 0.82), {x - r, y - r, 2 * r, 2 * r},
            Color::Hex(0xfff6ec),
            {.highlight = 0.2, .shadow = 0.15, .gloss = 0.3, .outline = 3.5, .outlineDark = 0.25});
    }
    cairo_restore(cr);
    Shade::Stroke(cr, capShape, cap.Darker(0.6), 6.0);
    CreatureShapes::EyePair(cr, CX,
                            {.y = 322,
                             .radius = 30,
                             .iris = Color::Hex(0x6b3b1f),
                             .lid = 0.35,
                             .lidSlant = 0.55,
                             .lidColor = stem.Darker(0.08),
                             .pupil = 0.6},
                            84);
    CreatureParts::DrawBrow(cr, CX - 44, 284, 62, 0.35, Color::Hex(0x5e3424));
    CreatureParts::DrawBrow(cr, CX + 44, 284, 62, -0.35, Color::Hex(0x5e3424));
    CreatureParts::DrawMouth(cr, {.x = CX,
                                  .y = 392,
                                  .width = 92,
                                  .height = 38,
                                  .smile = 0.1,
                                  .teeth = 0,
                                  .fangs = false,
                                  .lowerFangs = true});
}

void Crab(cairo_t* cr) {
    const Color shell = Color::Hex(0xf0603a);
    // Pointed legs, three a side, behind the body.
    for (double side : {-1.0, 1.0}) {
        for (const auto& leg : std::vector<std::vector<Point>>{
                 {{CX + side * 100, 380}, {CX + side * 180, 360}, {CX + side * 214, G - 4}},
                 {{CX + side * 80, 400}, {CX + side * 150, 410}, {CX + side * 160, G - 2}},
                 {{CX + side * 50, 410}, {CX + side * 100, 440}, {CX + side * 100, G - 2}}}) {
            CreatureShapes::Tentacle(cr, leg, 26, 6, shell.Darker(0.15), false);
        }
    }
    // Arms up to the claws.
    for (double side : {-1.0, 1.0}) {
        CreatureShapes::Tentacle(
            cr, {{CX + side * 120, 330}, {CX + side * 190, 290}, {CX + side * 176, 210}}, 36, 28,
            shell.Darker(0.05), false);
        // The middle of the palm, 72 on the left and 408 on the right. Offsets of the outer finger
        // use + side and those of the inner one - side, so outer means away from the body on both
        // claws: on the right the tips are at 414 and 374, which leaves the pincer's gap.
        const double x = CX + side * 168;
        // Two fingers of the pincer with a gap between them, on a round palm.
        CreatureShapes::Tentacle(cr,
                                 {{x + side * 14, 196}, {x + side * 44, 130}, {x + side * 6, 70}},
                                 58, 12, shell, false);
        CreatureShapes::Tentacle(cr,
                                 {{x - side * 26, 196}, {x - side * 48, 150}, {x - side * 34, 110}},
                                 40, 10, shell.Darker(0.08), false);
        Shade::Body(cr, Path::EllipseFn(x, 206, 44, 36), {x - 44, 170, 88, 72}, shell,
                    {.gloss = 0.5});
    }
    // Eyes on stalks.
    for (double side : {-1.0, 1.0}) {
        // The stalks go under the body, which hides their lower ends, but the eyes are drawn after
        // it, 54 from the centre at y 214, over the stalk tips at 52 and 222. Eyes and stalks are
        // set separately, so they have to be moved together.
        CreatureShapes::Tentacle(
            cr, {{CX + side * 36, 300}, {CX + side * 44, 250}, {CX + side * 52, 222}}, 20, 14,
            shell, false);
    }
    const PathFn body = Path::SmoothFn(Path::Mirror(
        {{CX, 276}, {160, 282}, {86, 320}, {70, 370}, {110, 420}, {180, 440}, {CX, 444}}, CX));
    Shade::Body(cr, body, {70, 276, 340, 168}, shell, {.highlight = 0.45, .gloss = 0.6});
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    for (const auto& [x, y, r] : std::vector<std::array<double, 3>>{
             {150, 320, 12}, {330, 316, 14}, {120, 380, 9}, {360, 384, 10}}) {
        Shade::Flat(cr, Path::EllipseFn(x, y, r, r * 0.8), shell.Lighter(0.35), shell.Darker(0.3),
                    2.5);
    }
    cairo_restore(cr);
    for (double side : {-1.0, 1.0}) {
        CreatureParts::DrawEye(cr, {.x = CX + side * 54,
                                    .y = 214,
                                    .radius = 26,
                                    .iris = Color::Hex(0x1f3a8a),
                                    .lid = 0.3,
                                    .lidSlant = 0.8,
                                    .rightSide = side > 0,
                                    .lidColor = shell,
                                    .pupil = 0.55});
    }
    CreatureParts::DrawMouth(
        cr,
        {.x = CX, .y = 368, .width = 110, .height = 36, .smile = 0.1, .teeth = 5, .fangs = false});
    for (const auto& [x, y, r] : std::vector<std::array<double, 3>>{
             {CX + 70, 340, 10}, {CX + 92, 312, 7}, {CX + 80, 288, 5}}) {
        Shade::Flat(cr, Path::EllipseFn(x, y, r, r), Color::Hex(0xbfefff, 0.35),
                    Color::Hex(0xffffff, 0.8), 2.0);
    }
}

void Skeleton(cairo_t* cr) {
    const Color bone = Color::Hex(0xeee6d0);
    const Color cape = Color::Hex(0x5a2f86);
    const Shade::Light boney{
        .highlight = 0.3, .shadow = 0.35, .gloss = 0.3, .outline = 5.0, .outlineDark = 0.65};
    // Tattered cape behind the shoulders.
    const PathFn cloak = Path::PolygonFn({{CX - 90, 200},
                                          {CX + 90, 200},
                                          {CX + 150, 440},
                                          {CX + 110, 420},
                                          {CX + 80, 450},
                                          {CX + 40, 424},
                                          {CX, 452},
                                          {CX - 40, 424},
                                          {CX - 80, 450},
                                          {CX - 110, 420},
                                          {CX - 150, 440}});
    Shade::Body(cr, cloak, {CX - 150, 200, 300, 252}, cape, {.gloss = 0.1, .outline = 5.0});
    // Legs and feet.
    for (double side : {-1.0, 1.0}) {
        CreatureShapes::Tentacle(
            cr, {{CX + side * 36, 380}, {CX + side * 46, 430}, {CX + side * 50, G - 24}}, 20, 18,
            bone, false);
        Shade::Body(cr, Path::EllipseFn(CX + side * 58, G - 14, 30, 14),
                    {CX + side * 58 - 30, G - 28, 60, 28}, bone, boney);
    }
    // Spine, ribs and pelvis.
    Shade::Body(cr, Path::RoundedRectFn(CX - 12, 230, 24, 150, 10), {CX - 12, 230, 24, 150},
                bone.Darker(0.08), boney);
    // Four pairs of ribs, 28 apart and each pair 10 shorter than the one above: the widest point
    // falls from 80 at y 250 to 50 at y 334. They start 8 from the centre, inside the spine's half
    // width of 12, so that they join it. The tips hang 22 down, which stops 6 short of the next
    // pair.
    for (int i = 0; i < 4; ++i) {
        const double y = 250 + i * 28;
        const double w = 80 - i * 10;
        for (double side : {-1.0, 1.0}) {
            CreatureShapes::Tentacle(
                cr, {{CX + side * 8, y}, {CX + side * w, y + 4}, {CX + side * (w - 10), y + 22}},
                14, 10, bone, false);
        }
    }
    Shade::Body(cr, Path::EllipseFn(CX, 384, 58, 26), {CX - 58, 358, 116, 52}, bone, boney);
    // Arms; the right hand holds a rusty sword.
    for (double side : {-1.0, 1.0}) {
        CreatureShapes::Tentacle(
            cr, {{CX + side * 70, 236}, {CX + side * 110, 300}, {CX + side * 132, 350}}, 18, 16,
            bone, false);
    }
    // The sword goes between two layers, after the arms and before the hands, so the right fist,
    // which starts at y 340, meets the guard from in front. The blade ends at y 330 beneath the
    // guard, which spans 326 to 340 and hides the joint.
    const PathFn blade = Path::PolygonFn(
        {{CX + 124, 330}, {CX + 146, 330}, {CX + 150, 110}, {CX + 135, 80}, {CX + 120, 110}});
    Shade::Metal(cr, blade, {CX + 118, 80, 34, 250}, Color::Hex(0xa8a0a0), 4.0);
    Shade::Vertical(cr, Path::RoundedRectFn(CX + 104, 326, 62, 14, 6), {0, 326, 0, 14},
                    Color::Hex(0x9a6a3a), Color::Hex(0x6a4020), Color::Hex(0x3a2010), 3.0);
    for (double side : {-1.0, 1.0}) {
        Shade::Body(cr, Path::EllipseFn(CX + side * 134, 356, 18, 16),
                    {CX + side * 134 - 18, 340, 36, 32}, bone, boney);
    }
    // Skull with a jaw.
    const PathFn jaw = Path::RoundedRectFn(CX - 54, 170, 108, 52, 20);
    Shade::Body(cr, jaw, {CX - 54, 170, 108, 52}, bone.Darker(0.05), boney);
    for (int i = 0; i < 5; ++i) {
        // Five teeth, 14 wide at a pitch of 18, which leaves gaps of 4 and covers x 195 to 281 on
        // a jaw that spans 186 to 294. They begin at y 176 and the skull painted next reaches down
        // to about 180, so their tops are tucked beneath it.
        Shade::Flat(cr, Path::RoundedRectFn(CX - 45 + i * 18, 176, 14, 18, 4), Color::Hex(0xfffaea),
                    bone.Darker(0.5), 2.0);
    }
    const PathFn skull = Path::SmoothFn(
        Path::Mirror({{CX, 34}, {172, 44}, {128, 100}, {136, 160}, {176, 184}, {CX, 180}}, CX));
    Shade::Body(cr, skull, {128, 34, 224, 150}, bone,
                {.highlight = 0.35, .gloss = 0.55, .outline = 6.0, .outlineDark = 0.65});
    for (double side : {-1.0, 1.0}) {
        Shade::Flat(cr, Path::EllipseFn(CX + side * 44, 118, 30, 28), Color::Hex(0x1a0f1f),
                    bone.Darker(0.6), 4.0);
        CreatureParts::DrawEye(cr, {.x = CX + side * 44,
                                    .y = 120,
                                    .radius = 12,
                                    .iris = Color::Hex(0xff3a2a),
                                    .glowing = true});
    }
    Shade::Flat(cr, Path::PolygonFn({{CX, 146}, {CX + 12, 166}, {CX - 12, 166}}),
                Color::Hex(0x1a0f1f), bone.Darker(0.6), 3.0);
}

void GoldenPig(cairo_t* cr) {
    const Color gold = Color::Hex(0xffc21f);
    const Color dark = Color::Hex(0x8a5200);
    Shade::Glow(cr, CX, 300, 236, Color::Hex(0xfff0a0, 0.5));
    // Legs, the far pair darker.
    for (double side : {-1.0, 1.0}) {
        // The body painted later must overlap the tops of the legs. At the outer corner of an
        // outer leg, 162 from the centre, the body's lower edge is at about y 384 and the leg
        // starts at 380, so there is little to spare: raising the body or lowering the legs opens
        // a gap.
        Shade::Metal(cr, Path::RoundedRectFn(CX + side * 128 - 34, 380, 68, G - 380, 22),
                     {CX + side * 128 - 34, 380, 68, G - 380}, gold.Darker(0.2), 5.0);
        Shade::Metal(cr, Path::RoundedRectFn(CX + side * 62 - 38, 400, 76, G - 400, 24),
                     {CX + side * 62 - 38, 400, 76, G - 400}, gold, 5.0);
    }
    CreatureShapes::Tentacle(
        cr, {{CX + 180, 300}, {CX + 222, 270}, {CX + 214, 232}, {CX + 190, 244}, {CX + 200, 266}},
        18, 10, gold.Darker(0.1), false);
    for (double side : {-1.0, 1.0}) {
        const PathFn ear = Path::SmoothFn(
            {{CX + side * 70, 180}, {CX + side * 150, 92}, {CX + side * 168, 200}}, 0.5);
        Shade::Metal(cr, ear, {CX + std::min(side * 70, side * 168), 92, 98, 108}, gold, 5.0);
    }
    const PathFn body = Path::EllipseFn(CX, 300, 196, 150);
    Shade::Metal(cr, body, {44, 150, 392, 300}, gold, 7.0);
    // The coin slot, with a coin on its way in.
    const PathFn coin = Path::EllipseFn(CX, 150, 44, 40);
    cairo_save(cr);
    // Cuts the coin at y 166, so of its height from 110 to 190 just the upper part is drawn. The
    // slot, painted after the restore from y 160 to 174, covers the cut, which makes the coin
    // appear to stand in it. Slot and clip have to move together.
    cairo_rectangle(cr, 0, 0, CreatureArt::WIDTH, 166);
    cairo_clip(cr);
    Shade::Metal(cr, coin, {CX - 44, 110, 88, 80}, Color::Hex(0xffd84a), 5.0);
    Shade::Flat(cr, Path::EllipseFn(CX, 150, 26, 24), Color::Hex(0xffd84a, 0.0), dark.Alpha(0.6),
                4.0);
    cairo_restore(cr);
    Shade::Flat(cr, Path::RoundedRectFn(CX - 56, 160, 112, 14, 7), Color::Hex(0x5a3400), dark, 3.0);
    const PathFn snout = Path::EllipseFn(CX, 322, 64, 46);
    Shade::Metal(cr, snout, {CX - 64, 276, 128, 92}, gold.Lighter(0.15), 5.0);
    for (double side : {-1.0, 1.0}) {
        Shade::Flat(cr, Path::EllipseFn(CX + side * 22, 324, 10, 16), Color::Hex(0x6a3c00), dark,
                    2.5);
    }
    for (double side : {-1.0, 1.0}) {
        CreatureParts::DrawEye(cr, {.x = CX + side * 92,
                                    .y = 262,
                                    .radius = 30,
                                    .iris = Color::Hex(0x6a3a10),
                                    .outline = dark,
                                    .lookY = 0.3,
                                    .pupil = 0.65});
        CreatureParts::DrawBlush(cr, CX + side * 132, 320, 30, Color::Hex(0xff7a5a));
    }
    const PathFn smile = [](cairo_t* c) {
        cairo_move_to(c, CX - 30, 382);
        cairo_curve_to(c, CX - 12, 398, CX + 12, 398, CX + 30, 382);
    };
    Shade::Stroke(cr, smile, dark, 6.0);
    for (const auto& [x, y, size] : std::vector<std::array<double, 3>>{
             {104, 204, 30}, {380, 180, 22}, {350, 420, 18}, {70, 360, 16}, {CX, 96, 20}}) {
        Shade::Sparkle(cr, x, y, size);
    }
}

// Pairs a label, which becomes part of the artwork's name, with the painter behind it. The label
// is a bare pointer, which works for the string literals in the table since they live as long as
// the program.
struct Design {
    const char* name;
    std::function<void(cairo_t*)> draw;
};

const std::vector<Design>& Designs() {
    // Built on the first call and shared afterwards; C++ guarantees that a local static is
    // initialised once even with several threads. Position is identity: Slime is 0 and Skeleton
    // 16, and the index becomes part of the artwork's name. Inserting or reordering entries
    // renames the ones behind, so new designs belong at the end if names are to stay. The golden
    // pig is not listed and has its own function.
    static const std::vector<Design> designs = {
        {"Slime", Slime},
        {"Beetle", Beetle},
        {"Mushroom", Mushroom},
        {"Bat", Bat},
        {"Golem", Golem},
        {"Ghost", Ghost},
        {"FireSpirit", FireSpirit},
        {"Treant", Treant},
        {"Yeti", Yeti},
        {"Cactus", Cactus},
        {"Pumpkin", Pumpkin},
        {"Octopus", Octopus},
        {"Beholder", Beholder},
        {"Dragon", Dragon},
        {"Goblin", Goblin},
        {"Crab", Crab},
        {"Skeleton", Skeleton},
    };
    return designs;
}

// The painter runs on a fresh surface before that surface is moved into the result; after the move
// the local one must not be drawn on. The name is moved along too, which is why it is taken by
// value. An exception thrown by the painter passes straight to the caller.
Artwork Paint(std::string name, const std::function<void(cairo_t*)>& draw) {
    Surface surface(CreatureArt::WIDTH, CreatureArt::HEIGHT);
    draw(surface.Cr());
    // The ground is measured from the top, but the pivot as a fraction from the bottom: on a
    // canvas 500 high, a ground line at 490 would give 0.02. The cast makes this a floating-point
    // division; between integers the result would be cut to 0.
    const double pivotY =
        static_cast<double>(CreatureArt::HEIGHT - CreatureArt::GROUND) / CreatureArt::HEIGHT;
    return {std::move(name),
            std::move(surface),
            {0.5, pivotY},
            CreatureArt::PIXELS_PER_UNIT,
            std::nullopt};
}

} // namespace

int CreatureArt::MonsterCount() {
    return static_cast<int>(Designs().size());
}

std::string CreatureArt::MonsterName(int index) {
    const std::string number = std::to_string(index);
    // Pads the number to two digits so that names sort in table order: 3 gives Monster03Bat and 12
    // gives Monster12Beholder. From 100 on nothing is padded. at() throws std::out_of_range for an
    // index past the end, and for a negative one too, because it converts to a huge unsigned
    // value.
    return "Monster" + std::string(number.size() < 2 ? "0" : "") + number +
           Designs().at(index).name;
}

Artwork CreatureArt::Monster(int index) {
    // Name and painter are looked up with the same index, so they cannot drift apart. Both lookups
    // finish before Paint starts, so an index outside the table throws before a surface is made.
    return Paint(MonsterName(index), Designs().at(index).draw);
}

Artwork CreatureArt::Golden() {
    // Goes through the same Paint as the monsters, which gives the pig the same canvas, scale and
    // pivot. Its name carries no number and MonsterCount does not include it.
    return Paint("GoldenMonster", GoldenPig);
}

} // namespace artgen
