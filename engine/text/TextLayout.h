#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace engine {

class DrawList;

/// What decides where a text's glyphs go.
struct TextStyle {
    const Font* font = nullptr;
    float size = 32;     ///< The height of an em.
    float minSize = 0;   ///< Above 0, the text shrinks as far as this to fit its box.
    bool wrap = true;    ///< Lines break to fit the box's width.
    bool markup = true;  ///< See `RichText`.
    Vec2 align{0.5f};    ///< From the box's bottom left (0, 0) to its top right (1, 1).
    float lineSpacing = 1;

    bool operator==(const TextStyle&) const = default;
};

/// How a text that is laid out is coloured. Lengths hold at the style's size, and shrink with the text.
struct TextInk {
    Color color;  ///< Its alpha fades the outline and the shadow too.
    Color outlineColor = kBlack;
    float outlineWidth = 0;  ///< At most about a fifth of the size.
    Color shadowColor = kTransparent;
    Vec2 shadowOffset{0};
    Color tint;  ///< Multiplies all the colours, those of the markup too.
};

struct PlacedGlyph {
    Typeface* face = nullptr;
    std::uint32_t index = 0;
    std::size_t character = 0;  ///< Counted without the markup.
    Vec2 anchor{0};             ///< The middle of its stretch of the baseline.
    float advance = 0;
    Vec2 offset{0};  ///< From the anchor to the glyph's own origin.
    float size = 0;
    float lift = 0;     ///< Raises the glyph from its anchor; with `degrees`, this bends a text.
    float degrees = 0;  ///< Turns it anticlockwise about its anchor.
};

/// A text set in a box: shaped, broken into lines, shrunk to fit and aligned. A side of the box that has no length sets
/// no limit, and the text is aligned about it.
class TextLayout {
public:
    TextLayout() = default;
    TextLayout(std::string_view text, const TextStyle& style, Rect box);

    /// Line by line, each from left to right; spaces included.
    std::span<const PlacedGlyph> Glyphs() const { return m_glyphs; }
    std::span<PlacedGlyph> Glyphs() { return m_glyphs; }

    /// The room that the lines take.
    Rect Bounds() const { return m_bounds; }
    int LineCount() const { return m_lineCount; }

    /// The size of the text once shrunk.
    float Size() const { return m_size; }

    /// Whether the text stays inside its box, with no word cut in two.
    bool Fits() const { return m_fits; }

    /// The id of the `<link>` under a point.
    std::optional<std::string> LinkAt(Vec2 point) const;

    void Draw(DrawList& list, const Affine& placement, const TextInk& ink) const;

private:
    struct Layer;

    void PlaceLine(std::span<const ShapedGlyph> glyphs, float baseline, Rect box, float align);
    void DrawLayer(DrawList& list, const Affine& placement, const Layer& layer) const;

    RichText m_text;
    std::vector<PlacedGlyph> m_glyphs;
    Rect m_bounds;
    int m_lineCount = 0;
    float m_size = 0;
    float m_shrinkage = 1;
    bool m_fits = true;
};

}  // namespace engine
