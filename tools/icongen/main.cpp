// Renders the application icon (an SVG) to the PNG sizes a desktop looks for:
//   tapquest_icongen ICON.svg OUTPUT_FOLDER SIZE...
// writes OUTPUT_FOLDER/NxN/apps/tapquest.png for each size, the hicolor theme's layout.

#include <cairo.h>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <librsvg/rsvg.h>
#include <stdexcept>
#include <string>

namespace {

// Draws the SVG at one size and saves it. A drawing or writing failure is kept as text in reason
// and thrown only after the surface has been released; an empty reason means success.
void Render(RsvgHandle* handle, int size, const std::filesystem::path& file) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    // The document is scaled to fit this square, so one handle serves for every size.
    const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(size), static_cast<double>(size)};
    GError* error = nullptr;
    const gboolean drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    std::string reason;
    if (!drawn) {
        // The message is copied into a string because g_clear_error frees the original.
        reason = error != nullptr ? error->message : "unknown error";
        g_clear_error(&error);
    } else {
        // An existing folder is no error here, so the tool can be run again over its own output.
        std::filesystem::create_directories(file.parent_path());
        if (cairo_surface_write_to_png(surface, file.c_str()) != CAIRO_STATUS_SUCCESS) {
            reason = "cannot write " + file.string();
        }
    }
    cairo_surface_destroy(surface);
    if (!reason.empty()) {
        throw std::runtime_error(reason);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Four is the program name, the icon, the folder and at least one size.
    if (argc < 4) {
        std::cerr << "usage: tapquest_icongen ICON.svg OUTPUT_FOLDER SIZE...\n";
        return 2;
    }
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(argv[1], &error);
    if (handle == nullptr) {
        std::cerr << "tapquest_icongen: " << argv[1] << ": "
                  << (error != nullptr ? error->message : "cannot be read") << "\n";
        g_clear_error(&error);
        return 1;
    }
    int status = 0;
    try {
        // The first failure ends the loop. With sizes 48, 0 and 64, the 48 icon is written, 0 is
        // refused and 64 is not tried.
        for (int i = 3; i < argc; ++i) {
            const int size = std::atoi(argv[i]);
            // The lower bound also refuses words, since atoi returns 0 for text without leading
            // digits.
            if (size <= 0 || size > 1024) {
                throw std::runtime_error(std::string("not an icon size: ") + argv[i]);
            }
            const std::string square = std::to_string(size) + "x" + std::to_string(size);
            Render(handle, size, std::filesystem::path(argv[2]) / square / "apps" / "tapquest.png");
        }
    } catch (const std::exception& failure) {
        std::cerr << "tapquest_icongen: " << failure.what() << "\n";
        status = 1;
    }
    // Failures are caught above, so the handle is released on this path too.
    g_object_unref(handle);
    return status;
}
