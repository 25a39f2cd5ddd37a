/*
 * Creates a Cairo image with a context on it and releases both together. Moving hands over the two
 * pointers and leaves nullptr behind, which Release skips.
 */
#include "Surface.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace artgen {

Surface::Surface(int width, int height, cairo_format_t format)
    : surface_(cairo_image_surface_create(format, width, height)), width_(width), height_(height) {
    // Cairo reports failure through an error surface, not a null pointer. It is destroyed here
    // because the destructor does not run when a constructor throws.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
        const std::string reason = cairo_status_to_string(cairo_surface_status(surface_));
        cairo_surface_destroy(surface_);
        throw std::runtime_error("cannot create a " + std::to_string(width) + "x" +
                                 std::to_string(height) + " image: " + reason);
    }
    cr_ = cairo_create(surface_);
}

Surface::Surface(Surface&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)), cr_(std::exchange(other.cr_, nullptr)),
      width_(other.width_), height_(other.height_) {}

Surface& Surface::operator=(Surface&& other) noexcept {
    // Without this test, a self-move would release the very image it is meant to keep.
    if (this != &other) {
        Release();
        surface_ = std::exchange(other.surface_, nullptr);
        cr_ = std::exchange(other.cr_, nullptr);
        width_ = other.width_;
        height_ = other.height_;
    }
    return *this;
}

Surface::~Surface() {
    Release();
}

void Surface::Release() {
    if (cr_ != nullptr) {
        cairo_destroy(cr_);
    }
    if (surface_ != nullptr) {
        cairo_surface_destroy(surface_);
    }
    // Clearing the pointers makes a second call harmless.
    cr_ = nullptr;
    surface_ = nullptr;
}

} // namespace artgen
