#pragma once

#include "Color.h"
#include "Path.h"
#include "Surface.h"

#include <cairo.h>

namespace artgen {

// The look of every icon: a silhouette from the icon set turned into a lit, outlined emblem,
// and the plates it sits on (square badges, round badges, collectible cards with a frame
// whose metal tells the rarity).
class IconArt {
public:
    // Frame metals from common to legendary.
    static Color TierColor(int tier);

    // Draws `mask` (an alpha silhouette) at (x, y) as an emblem: drop shadow, dark outline of
    // `outline` pixels, a vertical gradient of `color`, and a highlight on its upper half.
    static void Emblem(cairo_t* cr, const Surface& mask, double x, double y, Color color,
                       double outline);
    // A rounded square plate with a bevelled rim.
    static void Badge(cairo_t* cr, Box box, Color background, Color rim);
    // A round plate with a bevelled rim.
    static void RoundBadge(cairo_t* cr, double cx, double cy, double radius, Color background,
                           Color rim);
    // A collectible card: metal frame, a lit inner panel and a name strip at the bottom.
    static void Card(cairo_t* cr, Box box, Color background, Color frame);
    // Soft light rays fanning out from a point, drawn behind a hero or a prize.
    static void Rays(cairo_t* cr, double cx, double cy, double radius, Color color, int count);
    // A small sign in a disc: 0 an arrow up, 1 a flame, 2 a lightning bolt, 3 a star, 4 a crown.
    static void Mark(cairo_t* cr, int kind, double cx, double cy, double radius);
};

} // namespace artgen
