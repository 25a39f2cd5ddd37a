/*
 * Pack sorts indices by height and places the rectangles one at a time. For a rectangle it tries
 * the open pages in order, asks RestingY about the start of each skyline segment, and hands the
 * best spot to Raise, which rewrites that page's skyline. A new page is opened when no open page
 * has room. Coordinates start at the page's top left with y growing downward, so the best spot is
 * the one with the smallest y.
 */
#include "AtlasPacker.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

namespace artgen {

// The rectangle's left edge sits on the segment's start, and it rests on the greatest y among the
// segments it spans. With segments 0 to 100 at y 50 and 100 to 300 at y 30, a width of 150 rests
// at 50 from x 0 and at 30 from x 100.
int AtlasPacker::RestingY(const std::vector<Segment>& skyline, std::size_t start, Size size) const {
    const int x = skyline[start].x;
    if (x + size.w > pageWidth_) {
        return -1;
    }
    int y = 0;
    int covered = 0;
    for (std::size_t i = start; i < skyline.size() && covered < size.w; ++i) {
        y = std::max(y, skyline[i].y);
        covered = skyline[i].x + skyline[i].w - x;
    }
    return y + size.h <= pageHeight_ ? y : -1;
}

// Replaces the stretch from x to x + w with one segment at the rectangle's bottom and keeps what
// sticks out on either side. A 100x50 rectangle at the origin of an empty 4096-wide page leaves 0
// to 100 at y 50 and 100 to 4096 at y 0.
void AtlasPacker::Raise(std::vector<Segment>& skyline, int x, int y, Size size) {
    std::vector<Segment> next;
    const int right = x + size.w;
    for (const Segment& s : skyline) {
        const int end = s.x + s.w;
        if (end <= x || s.x >= right) {
            next.push_back(s);
            continue;
        }
        if (s.x < x) {
            next.push_back({s.x, s.y, x - s.x});
        }
        // Adds the new segment once, at the first one overlapped; afterwards the last entry ends
        // beyond x and the test fails.
        if (next.empty() || next.back().x + next.back().w <= x) {
            next.push_back({x, y + size.h, size.w});
        }
        if (end > right) {
            next.push_back({right, s.y, end - right});
        }
    }
    // Join neighbours of equal height so the skyline stays short.
    std::vector<Segment> merged;
    for (const Segment& s : next) {
        if (!merged.empty() && merged.back().y == s.y) {
            merged.back().w += s.w;
        } else {
            merged.push_back(s);
        }
    }
    skyline = std::move(merged);
}

AtlasPacker::Result AtlasPacker::Pack(const std::vector<Size>& sizes) const {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so pictures of equal height keep their catalogue order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sizes[a].h > sizes[b].h; });

    Result result;
    result.places.resize(sizes.size());
    std::vector<std::vector<Segment>> skylines;
    for (std::size_t index : order) {
        const Size size = sizes[index];
        if (size.w > pageWidth_ || size.h > pageHeight_) {
            throw std::runtime_error("a picture of " + std::to_string(size.w) + "x" +
                                     std::to_string(size.h) + " does not fit on an atlas page");
        }
        bool placed = false;
        // Earlier pages are tried first, so small pictures can still fill gaps left there after
        // later pages were opened.
        for (std::size_t page = 0; page < skylines.size() && !placed; ++page) {
            int bestY = -1;
            int bestX = 0;
            for (std::size_t i = 0; i < skylines[page].size(); ++i) {
                const int y = RestingY(skylines[page], i, size);
                // The strict comparison keeps the first of equally good spots, which is the
                // leftmost because segments run from left to right.
                if (y >= 0 && (bestY < 0 || y < bestY)) {
                    bestY = y;
                    bestX = skylines[page][i].x;
                }
            }
            if (bestY >= 0) {
                Raise(skylines[page], bestX, bestY, size);
                result.places[index] = {static_cast<int>(page), bestX, bestY};
                placed = true;
            }
        }
        // The size check above guarantees that the rectangle fits at the origin of an empty page.
        if (!placed) {
            skylines.push_back({{0, 0, pageWidth_}});
            result.pages.push_back({0, 0});
            Raise(skylines.back(), 0, 0, size);
            result.places[index] = {static_cast<int>(skylines.size() - 1), 0, 0};
        }
        const Place where = result.places[index];
        Size& used = result.pages[static_cast<std::size_t>(where.page)];
        used.w = std::max(used.w, where.x + size.w);
        used.h = std::max(used.h, where.y + size.h);
    }
    return result;
}

} // namespace artgen
