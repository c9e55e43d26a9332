#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Graphic.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// A label, laid out in its node's rectangle in interface units; a side without length sets no limit. In the world,
/// give its node the scale "interface". The text may carry the markup of `RichText`. Nothing is laid out, and no font
/// file is opened, until the label is drawn or measured.
///
/// Template keys: `text`, `font`, `fontSize`, `align` ("Left", "Centre", "Right"), `valign` ("Top", "Middle",
/// "Bottom"), `wrap`, `bestFit`, `markup`, `lineSpacing`, `outline` (a width, up to a fifth of the size),
/// `outlineColor`, `shadow` (an offset), `shadowColor` (by default the outline's).
class Text final : public Graphic {
public:
    Color outlineColor = kBlack;
    float outlineWidth = 0;
    Vec2 shadowOffset{0};
    std::optional<Color> shadowColor;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);

    /// The font's resource path, such as "New_Font/Default-Regular". False, and no change, when it cannot be loaded.
    bool SetFont(std::string_view path);
    const std::string& FontPath() const { return m_fontPath; }
    float FontSize() const { return m_style.size; }
    void SetFontSize(float size);
    /// Shrinks the text until it fits the rectangle. On by default.
    void SetBestFit(bool bestFit);

    /// The size that the text takes at the node's width, however high that is.
    Vec2 PreferredSize();
    /// The target of the link at a world point; empty when there is none.
    std::string LinkAt(Vec2 world);

    /// Up to date. Changes to its glyphs last until the text, its style or its rectangle changes, or until `Rebuild`.
    TextLayout& Layout();
    /// Whether the next `Layout` will be a new one.
    bool HasChanged() const;
    void Rebuild();

    void Draw(const DrawContext& context) override;

protected:
    void Configure(const Props& props) override;

private:
    TextLayout LayOut(Rect box) const;

    std::string m_text;
    std::string m_fontPath = "New_Font/Default-Regular";
    TextStyle m_style;
    bool m_bestFit = true;
    std::optional<TextLayout> m_layout;
    Rect m_layoutBox;
    std::optional<Vec2> m_preferredSize;
    float m_preferredAtWidth = 0;
};

}  // namespace engine
