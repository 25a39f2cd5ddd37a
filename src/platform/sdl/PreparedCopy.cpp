/*
 * Cuts a picture into per-row runs once, so that each later draw only clips those runs and copies
 * or blends them. The constructor scans every row and hands each run to Add, which appends its
 * pixels to one shared array. Draw finds a row's runs through rowRuns_ and their pixels through
 * each run's offset, so the three vectors must stay in step.
 */
#include "platform/sdl/PreparedCopy.h"

#include "platform/sdl/PixelBlend.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

std::uint32_t Alpha(std::uint32_t pixel) {
    return pixel >> 24;
}

// How many pixels from `x` on have an alpha `alpha`.
int Stretch(const std::uint32_t* row, int x, int width, std::uint32_t alpha) {
    int end = x;
    while (end < width && Alpha(row[end]) == alpha) {
        ++end;
    }
    return end - x;
}

} // namespace

PreparedCopy::PreparedCopy(const std::uint32_t* pixels, int pitch, int width, int height,
                           bool blended)
    : width_(width), height_(height), blended_(blended) {
    rowRuns_.reserve(std::size_t(height) + 1);
    for (int y = 0; y < height; ++y) {
        // A row without runs gets the same start as the row after it, which Draw sees as an empty
        // range.
        rowRuns_.push_back(runs_.size());
        const std::uint32_t* const row = pixels + std::ptrdiff_t(y) * pitch;
        if (!blended) {
            Add(row, 0, width, false);
            continue;
        }
        // The blended run being gathered starts at `start`; -1 while there is none.
        int start = -1;
        for (int x = 0; x < width;) {
            const int clear = Stretch(row, x, width, 0);
            // At most one of the two lengths is above zero; both are zero at a translucent pixel.
            const int opaque = clear > 0 ? 0 : Stretch(row, x, width, 0xFF);
            const int stretch = std::max(clear, opaque);
            // A short clear gap is skipped only where it ends no blended run, or ends the row.
            const bool apart = opaque >= OPAQUE_RUN || clear >= CLEAR_RUN ||
                               (clear > 0 && (start < 0 || x + clear == width));
            // Four translucent pixels, three clear and two translucent make one blended run of
            // nine; with eight clear between them they make two runs, of four and two.
            if (!apart) {
                start = start < 0 ? x : start;
                // A translucent pixel has no stretch, so the step of at least one keeps the scan
                // moving.
                x += std::max(stretch, 1);
                continue;
            }
            if (start >= 0) {
                Add(row, start, x - start, true);
                start = -1;
            }
            if (opaque > 0) {
                Add(row, x, opaque, false);
            }
            x += stretch;
        }
        if (start >= 0) {
            Add(row, start, width - start, true);
        }
    }
    // Draw reads the entry after a row's own to find where its runs end, so the last row needs
    // this one.
    rowRuns_.push_back(runs_.size());
}

void PreparedCopy::Add(const std::uint32_t* row, int x, int length, bool blended) {
    // The run must be recorded before its pixels are appended, while the array's size is still
    // their starting offset.
    runs_.push_back({x, length, pixels_.size(), blended});
    pixels_.insert(pixels_.end(), row + x, row + x + length);
}

void PreparedCopy::Draw(const FrameTarget::Pixels& frame, SDL_Point at, const SDL_Rect& visible,
                        std::uint32_t fade) const {
    // Fading makes opaque pixels translucent too, so every run of a blended copy then goes through
    // the blend.
    const bool faded = blended_ && fade < 255;
    const int left = std::max({visible.x, 0, at.x});
    const int right = std::min({visible.x + visible.w, frame.width, at.x + width_});
    const int top = std::max({visible.y, 0, at.y});
    const int bottom = std::min({visible.y + visible.h, frame.height, at.y + height_});
    for (int y = top; y < bottom; ++y) {
        std::uint32_t* const row = frame.Row(y);
        const std::size_t end = rowRuns_[std::size_t(y - at.y) + 1];
        for (std::size_t r = rowRuns_[std::size_t(y - at.y)]; r < end; ++r) {
            const Run& run = runs_[r];
            const int from = std::max(left, at.x + run.x);
            const int to = std::min(right, at.x + run.x + run.length);
            if (from >= to) {
                continue;
            }
            // Skips the pixels clipped off on the left: with at.x 10, run.x 5 and left 18, the
            // source starts 3 pixels into the run.
            const std::uint32_t* const source = pixels_.data() + run.first + (from - at.x - run.x);
            if (faded) {
                PixelBlend::Faded(source, row + from, to - from, fade);
            } else if (run.blended) {
                PixelBlend::Row(source, row + from, to - from);
            } else {
                std::memcpy(row + from, source, std::size_t(to - from) * 4);
            }
        }
    }
}

} // namespace platform
