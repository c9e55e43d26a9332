#include "engine/text/TextLayout.h"

#include <limits>

#include "engine/render/DrawList.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

// In ems, and the same for every typeface, so that a label sits alike in all languages. Capitals and digits are centred
// between the ascent and the descent.
constexpr float kAscent = 0.87f;
constexpr float kDescent = 0.13f;
constexpr float kLineGap = 0.2f;
constexpr float kBoldWeight = 0.02f;
constexpr float kRuleThickness = 0.08f;
constexpr float kStrikeHeight = 0.33f;
constexpr float kUnderlineHeight = -0.14f;

/// How much of the field's reach an outline may use; the rest is left for its soft edge.
constexpr float kWidestOutline = 0.9f * GlyphAtlas::kReach;

/// Halvings of the range of sizes in the search for the largest that fits.
constexpr int kShrinkSteps = 7;

/// Keeps rounding from breaking a text in a box that was measured for it.
constexpr float kSlack = 1.0001f;

constexpr float kNoLimit = std::numeric_limits<float>::infinity();

using Lines = std::vector<LineBreaker::Line>;

/// In ems, from the top of the first line to the bottom of the last.
float HeightOf(const Lines& lines, float spacing) {
    float height = lines.front().scale * (kAscent + kDescent);
    for (const auto& line : std::span(lines).subspan(1)) {
        height += line.scale * (kAscent + kDescent + kLineGap) * spacing;
    }
    return height;
}

/// A text's glyphs, whichever way it is broken into lines.
class ShapedText {
public:
    ShapedText(const Font& font, std::u32string_view text)
        : m_font(font), m_text(text), m_faces(font.ChooseFaces(text)), m_unbroken(font.Shape(text, m_faces)) {}

    std::span<const ShapedGlyph> Unbroken() const { return m_unbroken; }

    std::vector<ShapedGlyph> Line(std::size_t begin, std::size_t end) const {
        constexpr auto kCharacter = &ShapedGlyph::character;
        if (std::ranges::is_sorted(m_unbroken, {}, kCharacter)) {
            return {std::ranges::lower_bound(m_unbroken, begin, {}, kCharacter),
                    std::ranges::lower_bound(m_unbroken, end, {}, kCharacter)};
        }
        // The order of right-to-left words depends on where the line is broken.
        auto glyphs = m_font.Shape(m_text.substr(begin, end - begin), std::span(m_faces).subspan(begin, end - begin));
        for (ShapedGlyph& glyph : glyphs) glyph.character += begin;
        return glyphs;
    }

private:
    const Font& m_font;
    std::u32string_view m_text;
    std::vector<Typeface*> m_faces;
    std::vector<ShapedGlyph> m_unbroken;
};

/// The lines of a text at one size.
struct Setting {
    float size = 0;
    Lines lines;
    bool fits = false;
};

Setting SetAt(float size, const LineBreaker& breaker, const TextStyle& style, Vec2 box) {
    const auto inEms = [size](float length) { return length > 0 ? length / size * kSlack : kNoLimit; };
    Lines lines = breaker.Break(style.wrap ? inEms(box.x) : kNoLimit);
    const bool fits =
        HeightOf(lines, style.lineSpacing) <= inEms(box.y) &&
        std::ranges::none_of(lines, [&](const auto& line) { return line.cutsWord || line.width > inEms(box.x); });
    return {size, std::move(lines), fits};
}

Setting SetLargest(const LineBreaker& breaker, const TextStyle& style, Vec2 box) {
    Setting best = SetAt(style.size, breaker, style, box);
    if (best.fits || style.minSize <= 0 || style.minSize >= style.size) return best;

    best = SetAt(style.minSize, breaker, style, box);
    float tooLarge = style.size;
    for (int step = 0; step < kShrinkSteps && best.fits; ++step) {
        Setting middle = SetAt((best.size + tooLarge) / 2, breaker, style, box);
        if (middle.fits) {
            best = std::move(middle);
        } else {
            tooLarge = middle.size;
        }
    }
    return best;
}

/// A glyph's stretch of its line, from `bottom` to `top` ems above the baseline, about its anchor.
Rect Stretch(const PlacedGlyph& glyph, float bottom, float top) {
    return {{-glyph.advance / 2, bottom * glyph.size}, {glyph.advance / 2, top * glyph.size}};
}

}  // namespace

/// One coat of paint over all the glyphs.
struct TextLayout::Layer {
    Color color;
    Color tint;
    float spread = 0;  ///< How far beyond the glyphs' edges it reaches.
    Vec2 offset{0};
    bool takesMarkupColor = false;
};

TextLayout::TextLayout(std::string_view text, const TextStyle& style, Rect box) : m_size(style.size) {
    const Vec2 pivot = box.min + box.Size() * style.align;
    m_bounds = {pivot, pivot};
    if (text.empty() || !style.font || style.size <= 0) return;

    m_text = style.markup ? RichText::Parse(text, style.size) : RichText::Plain(text);
    const ShapedText shaped(*style.font, m_text.characters);
    std::vector<float> advances(m_text.characters.size());
    for (const ShapedGlyph& glyph : shaped.Unbroken()) {
        advances[glyph.character] += glyph.advance * m_text.looks[glyph.character].scale;
    }

    const Setting setting = SetLargest(LineBreaker(m_text, advances), style, box.Size());
    m_size = setting.size;
    m_shrinkage = m_size / style.size;
    m_fits = setting.fits;
    m_lineCount = static_cast<int>(setting.lines.size());

    const float height = HeightOf(setting.lines, style.lineSpacing) * m_size;
    m_bounds.min.y -= height * style.align.y;
    m_bounds.max.y = m_bounds.min.y + height;

    float bottom = m_bounds.max.y;
    for (const auto& line : setting.lines) {
        const bool first = &line == &setting.lines.front();
        bottom -=
            m_size * line.scale * (first ? kAscent + kDescent : (kAscent + kDescent + kLineGap) * style.lineSpacing);
        const float baseline = bottom + m_size * line.scale * kDescent;
        PlaceLine(shaped.Line(line.begin, line.end), baseline, box, style.align.x);
    }
}

void TextLayout::PlaceLine(std::span<const ShapedGlyph> glyphs, float baseline, Rect box, float align) {
    const auto sizeOf = [&](const ShapedGlyph& glyph) { return m_size * m_text.looks[glyph.character].scale; };
    float width = 0;
    for (const ShapedGlyph& glyph : glyphs) width += glyph.advance * sizeOf(glyph);

    float pen = box.min.x + (box.Size().x - width) * align;
    m_bounds.min.x = std::min(m_bounds.min.x, pen);
    m_bounds.max.x = std::max(m_bounds.max.x, pen + width);
    for (const ShapedGlyph& glyph : glyphs) {
        const float size = sizeOf(glyph);
        const float advance = glyph.advance * size;
        m_glyphs.push_back({glyph.face, glyph.index, glyph.character, Vec2(pen + advance / 2, baseline), advance,
                            glyph.offset * size - Vec2(advance / 2, 0), size});
        pen += advance;
    }
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    for (const PlacedGlyph& glyph : m_glyphs) {
        const int link = m_text.looks[glyph.character].link;
        const Rect area = Stretch(glyph, -kDescent - kLineGap / 2, kAscent + kLineGap / 2);
        if (link != RichText::kNoLink && area.Contains(point - glyph.anchor)) return m_text.links[link];
    }
    return std::nullopt;
}

void TextLayout::Draw(DrawList& list, const Affine& placement, const TextInk& ink) const {
    const float outline = ink.outlineWidth * m_shrinkage;
    // Coats that lie under others fade sooner, or they would show through and darken a fading text.
    const float alpha = ink.color.a * ink.tint.a;
    const Color under = ink.tint.WithAlpha(alpha * alpha);
    DrawLayer(list, placement, {ink.shadowColor, under, outline, ink.shadowOffset * m_shrinkage});
    if (outline > 0) DrawLayer(list, placement, {ink.outlineColor, under, outline});
    DrawLayer(list, placement,
              {.color = ink.color.WithAlpha(1), .tint = ink.tint.WithAlpha(alpha), .takesMarkupColor = true});
}

void TextLayout::DrawLayer(DrawList& list, const Affine& placement, const Layer& layer) const {
    if (layer.color.a * layer.tint.a <= 0) return;
    for (const PlacedGlyph& glyph : m_glyphs) {
        const Vec2 anchor = glyph.anchor + Vec2(0, glyph.lift) + layer.offset;
        const Affine atAnchor = placement * Affine::From({anchor, 0}, glyph.degrees, Vec2(1));
        // A glyph that is out of sight, as most of a long scrolling text is, need not have an image yet.
        if (!list.Sees(atAnchor, Rect::Around(glyph.offset, Vec2(4 * glyph.size)))) continue;

        const RichText::Look& look = m_text.looks[glyph.character];
        const Color color = (layer.takesMarkupColor ? look.color.value_or(layer.color) : layer.color) * layer.tint;

        if (const GlyphImage& image = glyph.face->Image(glyph.index); image.sheet) {
            const float weight = glyph.face->Weight() + (look.bold ? kBoldWeight : 0);
            const float spread = std::min(weight + layer.spread / glyph.size, kWidestOutline);
            const float range = 2 * GlyphAtlas::kReach;
            const Rect local{glyph.offset + image.bounds.min * glyph.size,
                             glyph.offset + image.bounds.max * glyph.size};
            list.AddContour(*image.sheet, atAnchor, local, image.uv, {0.5f - spread / range, range * glyph.size},
                            color);
        }

        const auto drawRule = [&](float height) {
            const Rect rule = Stretch(glyph, height - kRuleThickness / 2, height + kRuleThickness / 2);
            list.AddQuad(nullptr, atAnchor, {rule.min - layer.spread, rule.max + layer.spread}, {}, {color});
        };
        if (look.struck) drawRule(kStrikeHeight);
        if (look.underlined) drawRule(kUnderlineHeight);
    }
}

}  // namespace engine
