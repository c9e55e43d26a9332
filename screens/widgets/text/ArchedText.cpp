/*
 * Bends the text by writing a lift and an angle into each glyph of its layout, and does so again
 * whenever the text reports a change. Disabling has the text rebuilt.
 */
#include "screens/widgets/text/ArchedText.h"

#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(ArchedText);

void ArchedText::UpdateCurveMesh() {
    constexpr float kSlopeStep = 0.0001f;
    if (!textComponent || !Engine::Current().HasLooks()) return;
    TextLayout& layout = textComponent->Layout();
    const Rect bounds = layout.Bounds();
    const float width = bounds.Size().x;
    // Without any width there is no position along the text, and the division below would be by
    // zero.
    if (width <= 0) return;

    for (PlacedGlyph& glyph : layout.Glyphs()) {
        // With bounds from -100 to 100, a glyph at 0 is 0.5 along, and the default curve and scale
        // lift it by 25.
        const float along = (glyph.anchor.x - bounds.min.x) / width;
        glyph.lift = vertexCurve.Evaluate(along) * curveScale;
        // The slope comes from a second sample just ahead; the matching horizontal step is the
        // same fraction of the width.
        const float rise = vertexCurve.Evaluate(along + kSlopeStep) * curveScale - glyph.lift;
        glyph.degrees = AngleOf({width * kSlopeStep, rise});
    }
}

void ArchedText::Configure(const Props& props) {
    props.Read("curve", vertexCurve);
    props.Read("curveScale", curveScale);
}

void ArchedText::OnCreate() {
    textComponent = node().Get<Text>();
}

void ArchedText::OnDisable() {
    if (textComponent) textComponent->Rebuild();
}

// Late, so that a text that was changed in this frame is never drawn straight.
void ArchedText::LateUpdate() {
    if (textComponent && textComponent->HasChanged()) UpdateCurveMesh();
}

}  // namespace game
