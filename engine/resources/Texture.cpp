/*
 * Holds a picture as either a file path or a finished bitmap. `LoadPixels` copies the bitmap or
 * decodes the file.
 */
#include "engine/resources/Texture.h"

#include <atomic>
#include <utility>

namespace engine {

Texture::Texture(std::filesystem::path file, int width, int height, bool repeats)
    : m_width(width), m_height(height), m_repeats(repeats), m_source(std::move(file)) {}

Texture::Texture(Bitmap image, bool repeats)
    : m_width(image.width), m_height(image.height), m_repeats(repeats), m_source(std::move(image)) {}

Bitmap Texture::LoadPixels() const {
    if (const auto* image = std::get_if<Bitmap>(&m_source)) return *image;
    return Bitmap::Load(std::get<std::filesystem::path>(m_source));
}

std::uint64_t Texture::NextId() {
    // Atomic because textures may be made on several threads; the first id is 1.
    static std::atomic<std::uint64_t> last;
    return ++last;
}

}  // namespace engine
