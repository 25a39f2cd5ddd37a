#pragma once

#include "platform/Text.h"

#include <compare>
#include <cstdint>

namespace platform {

// How a label is rasterised: everything but its text and its opacity, which is applied when it
// is drawn. Two labels with equal styles and texts give the same picture.
struct TextStyle {
    // The smallest font size rasterised: smaller labels are drawn scaled down from it.
    static constexpr int MIN_PIXELS = 6;

    // Font size the picture is rendered at, in pixels.
    int pixels = 16;
    bool bold = false;
    Text::Alignment alignment = Text::Alignment::Center;
    // The box the label is laid out in, in pixels: lines wrap at its width, and a best-fit
    // label shrinks until it fits both ways.
    int boxWidth = 0;
    int boxHeight = 0;
    bool bestFit = false;
    // A dark outline, so light text stays readable over busy pictures.
    bool outline = false;
    // The glyphs' colour, 0xRRGGBB: drawn in it, the picture is copied without tinting.
    std::uint32_t rgb = 0xFFFFFF;

    auto operator<=>(const TextStyle&) const = default;
};

} // namespace platform
