/*
 * Keeps one finished layout and one measured size, each made only when it is asked for. The
 * setters drop both through `Rebuild` when a value really changes, and the next `Layout` or
 * `PreferredSize` makes them anew with `LayOut`. A changed rectangle needs no call, since `Layout`
 * compares it with the one it last used.
 */
#include "engine/ui/Text.h"

#include "engine/scene/Node.h"
#include "engine/templates/Props.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

/// Best fit shrinks a text to no less than this share of its size.
constexpr float kSmallestShare = 0.35f;

// Halves the word's place in the list, so "Left" gives 0, "Centre" 0.5 and "Right" 1. Without the
// key the fraction keeps its value.
void ReadAlignment(const Props& props, std::string_view key, float& fraction,
                   std::initializer_list<std::string_view> lowMiddleHigh) {
    if (const Props* value = props.Find(key)) fraction = static_cast<float>(value->IndexAmong(lowMiddleHigh)) / 2;
}

}  // namespace

void Text::SetText(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    Rebuild();
}

bool Text::SetFont(std::string_view path) {
    if (!Fonts::Current().Find(path)) return false;
    if (path != m_fontPath) Rebuild();
    m_fontPath = path;
    return true;
}

void Text::SetFontSize(float size) {
    if (std::exchange(m_style.size, size) != size) Rebuild();
}

void Text::SetBestFit(bool bestFit) {
    if (std::exchange(m_bestFit, bestFit) != bestFit) Rebuild();
}

// The box has no height, so only the width limits the text. The result is kept until the width
// changes or `Rebuild` drops it.
Vec2 Text::PreferredSize() {
    const float width = node().Bounds().Size().x;
    if (!m_preferredSize || width != m_preferredAtWidth) m_preferredSize = LayOut({{0, 0}, {width, 0}}).Bounds().Size();
    m_preferredAtWidth = width;
    return *m_preferredSize;
}

std::string Text::LinkAt(Vec2 world) {
    return Layout().LinkAt(node().WorldPlacement().Inverse() * world).value_or("");
}

TextLayout& Text::Layout() {
    if (HasChanged()) {
        m_layoutBox = node().Bounds();
        m_layout = LayOut(m_layoutBox);
    }
    // The reference points into `m_layout`, so it must not be kept past a `Rebuild`, which
    // destroys the layout.
    return *m_layout;
}

bool Text::HasChanged() const {
    return !m_layout || m_layoutBox != node().Bounds();
}

void Text::Rebuild() {
    m_layout.reset();
    m_preferredSize.reset();
}

void Text::Draw(const DrawContext& context) {
    if (m_text.empty() || color.a * context.tint.a <= 0) return;
    const Rect box = node().Bounds();
    // Best fit holds the text near a box that has both sides, so a label out of view can be
    // skipped before it is laid out: a 200 by 50 box is tested as 600 by 150. Other texts may run
    // far past their box and are not tested.
    const bool staysNearBox = m_bestFit && box.Size().x > 0 && box.Size().y > 0;
    if (staysNearBox && !context.list.Sees(context.placement, Rect::Around(box.Centre(), box.Size() * 3.f))) return;

    const Color shadow = shadowOffset == Vec2(0) ? kTransparent : shadowColor.value_or(outlineColor);
    Layout().Draw(context.list, context.placement,
                  {color, outlineColor, outlineWidth, shadow, shadowOffset, context.tint});
}

void Text::Configure(const Props& props) {
    Graphic::Configure(props);
    props.Read("text", m_text);
    if (const Props* font = props.Find("font"); font && !SetFont(font->As<std::string>())) {
        font->Fail("there is no such font, or none of its files is installed");
    }
    props.Read("fontSize", m_style.size);
    ReadAlignment(props, "align", m_style.align.x, {"Left", "Centre", "Right"});
    ReadAlignment(props, "valign", m_style.align.y, {"Bottom", "Middle", "Top"});
    props.Read("wrap", m_style.wrap);
    props.Read("bestFit", m_bestFit);
    props.Read("markup", m_style.markup);
    props.Read("lineSpacing", m_style.lineSpacing);
    props.Read("outline", outlineWidth);
    props.Read("outlineColor", outlineColor);
    props.Read("shadow", shadowOffset);
    if (const Props* shadow = props.Find("shadowColor")) shadowColor = shadow->As<Color>();
}

TextLayout Text::LayOut(Rect box) const {
    TextStyle style = m_style;
    style.font = Fonts::Current().Find(m_fontPath);
    // At size 40, best fit may go down to 14; 0 stands for no best fit.
    style.minSize = m_bestFit ? style.size * kSmallestShare : 0;
    return {m_text, style, box};
}

}  // namespace engine
