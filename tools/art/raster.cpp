/*
 * Renders an SVG text through librsvg onto a Cairo surface, converts the pixels and saves them
 * with GdkPixbuf. Every library object is held by own, so a throw from check at any step still
 * releases the earlier ones.
 */
#include "art/raster.h"

#include "art/owned.h"
#include "bake/manifest.h"

#include <cstdint>
#include <librsvg/rsvg.h>

namespace bake {
namespace {

// Takes over the error and frees it once the exception has copied the message. Null means success,
// which also leaves the caller's pointer null for the next call.
void check(GError* error) {
    if (error)
        throw Error(own(error, g_error_free)->message);
}

/// Cairo's pixels are premultiplied; files hold straight colour. Without alpha the picture stands on black.
auto toPixbuf(cairo_surface_t* surface, int width, int height, bool hasAlpha) {
    auto pixbuf = own(gdk_pixbuf_new(GDK_COLORSPACE_RGB, hasAlpha, 8, width, height), g_object_unref);
    cairo_surface_flush(surface);
    const auto* source = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    for (int y = 0; y < height; ++y) {
        guchar* target = gdk_pixbuf_get_pixels(pixbuf.get()) + y * gdk_pixbuf_get_rowstride(pixbuf.get());
        // The source pointer runs on across rows because ARGB32 rows have no padding; pixbuf rows
        // may have some, hence the rowstride.
        for (int x = 0; x < width; ++x, ++source) {
            const uint32_t alpha = hasAlpha ? *source >> 24 : 255;
            // Divides the alpha back out, rounded: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            // With alpha fixed at 255 the value stays as it is.
            for (const int shift : {16, 8, 0})
                *target++ = guchar(alpha == 0 ? 0 : ((*source >> shift & 255) * 255 + alpha / 2) / alpha);
            if (hasAlpha)
                *target++ = guchar(alpha);
        }
    }
    return pixbuf;
}

} // namespace

void rasterise(const std::string& svg, int width, int height, const std::filesystem::path& file) {
    GError* error = nullptr;
    // The stream does not copy the text, so svg must stay alive until the handle has read it.
    const auto stream =
        own(g_memory_input_stream_new_from_data(svg.data(), gssize(svg.size()), nullptr), g_object_unref);
    const auto handle =
        own(rsvg_handle_new_from_stream_sync(stream.get(), nullptr, RSVG_HANDLE_FLAG_UNLIMITED, nullptr, &error),
            g_object_unref);
    check(error);

    const auto surface = own(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const auto context = own(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error);
    check(error);

    const bool isJpeg = file.extension() == ".jpg";
    const auto pixbuf = toPixbuf(surface.get(), width, height, !isJpeg);
    if (isJpeg)
        gdk_pixbuf_save(pixbuf.get(), file.c_str(), "jpeg", &error, "quality", "92", nullptr);
    else
        gdk_pixbuf_save(pixbuf.get(), file.c_str(), "png", &error, "compression", "2", nullptr);
    check(error);
}

} // namespace bake
