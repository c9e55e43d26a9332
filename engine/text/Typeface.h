#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/text/GlyphAtlas.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// One font file, opened at its first use, and the images of those of its glyphs that have been drawn.
class Typeface {
public:
    /// The unit of the handle's metrics.
    static constexpr float kUnitsPerEm = 4096;

    /// Makes a fallback look at home beside the main face.
    struct Tuning {
        float scale = 1;
        float weight = 0;  ///< Ems added to each side of every stroke.
        bool operator==(const Tuning&) const = default;
    };

    Typeface(std::filesystem::path file, Tuning tuning, GlyphAtlas& atlas);

    bool Is(const std::filesystem::path& file, Tuning tuning) const { return file == m_file && tuning == m_tuning; }
    float Weight() const { return m_tuning.weight; }

    /// Null when the file is no font.
    FT_FaceRec_* Handle();

    bool Covers(char32_t character);

    /// The code under which this file keeps a character: nearly always the character's own.
    char32_t CodeFor(char32_t character);

    /// Made at the first request.
    const GlyphImage& Image(std::uint32_t glyph);

private:
    struct Closer {
        void operator()(FT_LibraryRec_* library) const;
    };

    void Open();

    std::filesystem::path m_file;
    Tuning m_tuning;
    GlyphAtlas& m_atlas;
    std::unique_ptr<FT_LibraryRec_, Closer> m_library;  ///< Owns the face.
    FT_FaceRec_* m_face = nullptr;
    std::unordered_map<std::uint32_t, GlyphImage> m_images;
};

}  // namespace engine
