#pragma once

#include <cstddef>
#include <vector>

namespace artgen {

// Places rectangles on as few pages of a fixed maximum size as it can. Rectangles go in from
// the tallest down, each to the lowest spot of the page's skyline (the profile of what is
// already placed) where it fits, leftmost first; deterministic for a given list.
class AtlasPacker {
public:
    struct Size {
        int w = 0;
        int h = 0;
    };
    struct Place {
        int page = 0;
        int x = 0;
        int y = 0;
    };
    struct Result {
        std::vector<Place> places; // in the order of the sizes given
        std::vector<Size> pages;   // each page's size, trimmed to what it uses
    };

    AtlasPacker(int pageWidth, int pageHeight) : pageWidth_(pageWidth), pageHeight_(pageHeight) {}

    // Packs `sizes`; throws when one of them is larger than a page.
    Result Pack(const std::vector<Size>& sizes) const;

private:
    // One flat stretch of a page's skyline.
    struct Segment {
        int x = 0;
        int y = 0;
        int w = 0;
    };
    // Where on `skyline` a rectangle of `size` would rest (top y), or -1 when it does not fit.
    int RestingY(const std::vector<Segment>& skyline, std::size_t start, Size size) const;
    static void Raise(std::vector<Segment>& skyline, int x, int y, Size size);

    int pageWidth_;
    int pageHeight_;
};

} // namespace artgen
