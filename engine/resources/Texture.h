#pragma once

#include <cstdint>
#include <filesystem>
#include <variant>

#include "engine/resources/Bitmap.h"

namespace engine {

/// A picture that shapes are painted with; it never changes. Its pixels stay on disk until a renderer asks for them, so
/// a run without a window decodes nothing. Texture coordinates put (0, 0) at the top left, where the pixels begin.
class Texture {
public:
    Texture(std::filesystem::path file, int width, int height, bool repeats = false);
    explicit Texture(Bitmap image, bool repeats = false);

    int Width() const { return m_width; }
    int Height() const { return m_height; }

    /// Whether coordinates beyond 0 to 1 wrap around, instead of stopping at the edge.
    bool Repeats() const { return m_repeats; }

    /// Unlike an address, never used again for another picture: the key for a renderer's own copy.
    std::uint64_t Id() const { return m_id; }

    /// Decodes afresh on every call and keeps nothing; any thread may call it. Throws when the file is damaged.
    Bitmap LoadPixels() const;

private:
    static std::uint64_t NextId();

    int m_width;
    int m_height;
    bool m_repeats;
    std::uint64_t m_id = NextId();
    std::variant<std::filesystem::path, Bitmap> m_source;
};

}  // namespace engine
