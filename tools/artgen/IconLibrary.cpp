/*
 * Loads the text of the SVG files directly inside one folder at construction, keyed by file name
 * without extension, and renders them on request. Mask parses the stored text anew on each call,
 * so one icon can be drawn at different sizes, and later changes on disk go unnoticed. A missing
 * folder, an unknown name and a parsing or drawing failure are all reported as exceptions.
 */
#include "IconLibrary.h"

#include <fstream>
#include <librsvg/rsvg.h>
#include <sstream>
#include <stdexcept>

namespace artgen {

IconLibrary::IconLibrary(const std::filesystem::path& folder) : folder_(folder) {
    if (!std::filesystem::is_directory(folder)) {
        throw std::runtime_error("no icon folder " + folder.string());
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        sources_[entry.path().stem().string()] = text.str();
    }
}

Surface IconLibrary::Mask(const std::string& name, int size, int margin) const {
    const auto source = sources_.find(name);
    if (source == sources_.end()) {
        throw std::runtime_error("no icon " + name + ".svg in " + folder_.string());
    }
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(source->second.data()), source->second.size(), &error);
    if (handle == nullptr) {
        const std::string reason = error != nullptr ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error("cannot read icon " + name + ": " + reason);
    }
    // The surface holds alpha only, so the icon's colours are dropped and its shape remains.
    Surface mask(size, size, CAIRO_FORMAT_A8);
    // The margin is taken from each side, so size must exceed twice the margin: 128 with 16 leaves
    // 96.
    const RsvgRectangle viewport{static_cast<double>(margin), static_cast<double>(margin),
                                 static_cast<double>(size - 2 * margin),
                                 static_cast<double>(size - 2 * margin)};
    const gboolean drawn = rsvg_handle_render_document(handle, mask.Cr(), &viewport, &error);
    // Released before the result is checked, so the failing path frees the handle too.
    g_object_unref(handle);
    if (!drawn) {
        const std::string reason = error != nullptr ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error("cannot draw icon " + name + ": " + reason);
    }
    mask.Flush();
    return mask;
}

} // namespace artgen
