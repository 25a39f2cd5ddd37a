#pragma once

#include "Path.h"
#include "Surface.h"

#include <optional>
#include <string>

namespace artgen {

// Widths of a picture's edges that must not stretch when it is drawn nine-sliced, in pixels.
struct Border {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The atlas keeps world pictures and interface pictures on pages of their own, so that each
// page stays well inside the size limit and the pages can be loaded side by side. Both are
// drawn for a 1920-pixel-tall window, where they show at their own size or smaller, so a
// window half as tall draws them from pages at half size. The large sheet holds the pictures
// shown past half their size on such a window, which keep their full size there: the
// backgrounds, drawn for a 960-pixel window, and the frames, panels, bars, plates and buttons
// the interface stretches, the items' large pictures and the dropped coins.
enum class Sheet { World, Interface, Large };

// One finished picture on its way into the atlas, with the metadata the game reads about it.
struct Artwork {
    std::string name;
    Surface image;
    // Fractions of the picture's size, x from the left and y from the bottom, as the engine
    // measures pivots: (0.5, 0) is the bottom centre.
    Point pivot{0.5, 0.5};
    double pixelsPerUnit = 100.0;
    std::optional<Border> border;
    Sheet sheet = Sheet::Interface;
};

} // namespace artgen
