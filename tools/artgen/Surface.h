#pragma once

#include <cairo.h>

namespace artgen {

// An owned premultiplied ARGB (or alpha-only) Cairo image with a drawing context on it.
class Surface {
public:
    Surface(int width, int height, cairo_format_t format = CAIRO_FORMAT_ARGB32);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    Surface(Surface&& other) noexcept;
    Surface& operator=(Surface&& other) noexcept;
    ~Surface();

    cairo_t* Cr() const { return cr_; }
    cairo_surface_t* Get() const { return surface_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Raw pixel rows, for the filters that work on pixels; call Flush() before and
    // MarkDirty() after touching them.
    unsigned char* Data() const { return cairo_image_surface_get_data(surface_); }
    int Stride() const { return cairo_image_surface_get_stride(surface_); }
    void Flush() const { cairo_surface_flush(surface_); }
    void MarkDirty() const { cairo_surface_mark_dirty(surface_); }

private:
    void Release();

    cairo_surface_t* surface_ = nullptr;
    cairo_t* cr_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace artgen
