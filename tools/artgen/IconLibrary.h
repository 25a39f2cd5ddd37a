#pragma once

#include "Surface.h"

#include <filesystem>
#include <map>
#include <string>

namespace artgen {

// The vendored SVG icons, read once from the assets folder and rendered on demand as alpha
// masks that the painters fill with their own gradients and outlines.
class IconLibrary {
public:
    // Reads every .svg file of `folder`; the icon's name is the file name without ".svg".
    explicit IconLibrary(const std::filesystem::path& folder);

    // The icon as coverage in an alpha-only square of `size` pixels, with `margin` pixels left
    // empty on every side. Safe to call from several threads at once.
    Surface Mask(const std::string& name, int size, int margin) const;

private:
    std::map<std::string, std::string> sources_;
    std::filesystem::path folder_;
};

} // namespace artgen
