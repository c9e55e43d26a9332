/*
 * Turns an SVG document into premultiplied RGBA pixels with librsvg and Cairo, and stores the
 * result under a key made from what was drawn. `Prepare` rasterises only when no file has that
 * key; a bad document throws before anything is saved, so it leaves no picture behind.
 */
#include "tools/pack/PictureCache.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>
#include <stdexcept>

#include "tools/pack/Drawing.h"
#include "tools/pack/Fingerprint.h"

namespace game {
namespace {

using engine::Bitmap;

template <class T, class Release>
std::unique_ptr<T, Release> Own(T* object, Release release) {
    return {object, release};
}

[[noreturn]] void Fail(GError* error) {
    // The exception copies the message before the owned error is freed at the end of the
    // statement.
    throw std::runtime_error(g_strchomp(Own(error, g_error_free)->message));
}

/// Cairo keeps a pixel as one native 0xAARRGGBB word, already premultiplied.
void ReorderCairoChannels(Bitmap& image) {
    for (std::size_t i = 0; i < image.pixels.size(); i += Bitmap::kChannels) {
        std::uint32_t argb;
        std::memcpy(&argb, &image.pixels[i], sizeof argb);
        // The word 0x80402010 becomes the bytes 40 20 10 80, red first and alpha last, whatever
        // the machine's byte order.
        const std::uint8_t rgba[]{std::uint8_t(argb >> 16), std::uint8_t(argb >> 8), std::uint8_t(argb),
                                  std::uint8_t(argb >> 24)};
        std::memcpy(&image.pixels[i], rgba, sizeof rgba);
    }
}

Bitmap Rasterise(const Drawing& drawing) {
    GError* error = nullptr;
    const auto* text = reinterpret_cast<const guint8*>(drawing.svg.data());
    const auto document = Own(rsvg_handle_new_from_data(text, drawing.svg.size(), &error), g_object_unref);
    if (!document) Fail(error);

    Bitmap image = Bitmap::Transparent(drawing.pixels.x, drawing.pixels.y);
    // The surface draws straight into the image's pixels without owning them, so the image is
    // declared first and outlives it.
    const auto surface = Own(cairo_image_surface_create_for_data(image.pixels.data(), CAIRO_FORMAT_ARGB32, image.width,
                                                                 image.height, image.width * Bitmap::kChannels),
                             cairo_surface_destroy);
    const auto context = Own(cairo_create(surface.get()), cairo_destroy);

    // Each axis has its own scale, so that a fractional size still fills its pixels and tiles meet without a seam.
    const RsvgRectangle viewport{0, 0, drawing.size.x, drawing.size.y};
    cairo_scale(context.get(), image.width / viewport.width, image.height / viewport.height);
    if (!rsvg_handle_render_document(document.get(), context.get(), &viewport, &error)) Fail(error);
    // Pending drawing has to reach the pixels before they are reordered.
    cairo_surface_finish(surface.get());
    ReorderCairoChannels(image);
    return image;
}

}  // namespace

std::string PictureCache::Prepare(const Drawing& drawing) const {
    // Another librsvg version or pixel size may draw the same SVG differently, so both are part of
    // the key.
    const std::string settings = fmt::format("{} {} {}", LIBRSVG_VERSION, drawing.pixels.x, drawing.pixels.y);
    std::string key = Fingerprint().Add(settings).Add(drawing.svg).Text();
    if (!std::filesystem::exists(m_folder / key)) Rasterise(drawing).Save(m_folder / key);
    return key;
}

}  // namespace game
