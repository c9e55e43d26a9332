/*
 * Reads the keys that all graphics share and settles the colour and blending each is painted with.
 */
#include "engine/render/Graphic.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/templates/Props.h"

namespace engine {

void Graphic::Configure(const Props& props) {
    props.Read("color", color);
    props.Read("additive", additive);
    props.Read("order", order);
}

// Inside a silhouette only the alpha of `own` counts: 0.5 under a tint alpha of 0.5 gives 0.25.
Paint Graphic::PaintFor(const DrawContext& context, Color own) const {
    // Light has no silhouette.
    if (context.flat > 0) return {context.tint.WithAlpha(additive ? 0 : context.tint.a * own.a), false, context.flat};
    return {context.tint * own, additive};
}

void SpriteGraphic::SetSprite(std::string_view name) {
    sprite = &Engine::Current().resources().GetSprite(name);
}

void SpriteGraphic::Configure(const Props& props) {
    Graphic::Configure(props);
    props.Read("sprite", sprite);
}

}  // namespace engine
