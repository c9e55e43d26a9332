#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Typeface;

/// A glyph in a line, measured in ems.
struct ShapedGlyph {
    Typeface* face = nullptr;
    std::uint32_t index = 0;
    std::size_t character = 0;  ///< The first of the characters that it stands for.
    float advance = 0;
    Vec2 offset{0};
};

/// A main typeface and its fallbacks, in order of preference. Fonts belong to `Fonts`.
class Font {
public:
    Font(std::string name, std::vector<Typeface*> faces, const std::string& language);

    const std::string& Name() const { return m_name; }

    /// The typeface for each character. All letters of one script share a typeface, and so do all characters of one
    /// word, whenever there is a typeface that has them all. Null for a character that no typeface has.
    std::vector<Typeface*> ChooseFaces(std::u32string_view text) const;

    /// The glyphs of one line from left to right: joined, kerned, and reordered where it reads from the right.
    std::vector<ShapedGlyph> Shape(std::u32string_view line, std::span<Typeface* const> faces) const;

private:
    Typeface* FirstCovering(std::u32string_view characters) const;
    void UnifyWord(std::u32string_view word, std::span<Typeface*> faces) const;

    std::string m_name;
    std::vector<Typeface*> m_faces;
    const std::string& m_language;
};

}  // namespace engine
