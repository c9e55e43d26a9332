#pragma once

#include <string>
#include <string_view>

#include "engine/render/Graphic.h"

namespace engine {

/// A label, laid out in its node's rectangle in interface units. In the world, give its node the scale "interface".
///
/// Template keys: `text`, `font`, `fontSize`, `align` ("Left", "Centre", "Right"), `valign` ("Top", "Middle",
/// "Bottom"), `wrap`, `bestFit`, `lineSpacing`, `outline` (a width), `outlineColor`, `shadow` (an offset),
/// `shadowColor`.
class Text final : public Graphic {
public:
    Color outlineColor = kBlack;

    const std::string& GetText() const;
    void SetText(std::string_view text);

    /// The font's resource path, such as "New_Font/Default-Regular". False, and no change, when it cannot be loaded.
    bool SetFont(std::string_view path);
    const std::string& FontPath() const;
    float FontSize() const;
    void SetFontSize(float size);
    /// Shrinks the text until it fits the rectangle. On by default.
    void SetBestFit(bool bestFit);

    /// The size that the text takes at the node's width.
    Vec2 PreferredSize();
    /// The target of the link at a world point; empty when there is none.
    std::string LinkAt(Vec2 world);

    void Draw(const DrawContext& context) override;

protected:
    void Configure(const Props& props) override;
};

}  // namespace engine
