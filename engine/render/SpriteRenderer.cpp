/*
 * Draws one sprite centred on its node, at the size set or else its natural one.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/resources/Sprite.h"
#include "engine/templates/Props.h"

namespace engine {

Vec2 SpriteRenderer::Size() const {
    return size.value_or(sprite ? sprite->WorldSize() : Vec2(0));
}

void SpriteRenderer::Draw(const DrawContext& context) {
    if (!sprite) return;
    Paint paint = PaintFor(context);
    // PaintFor heeds only the context's `flat`, so the sprite's own is applied afterwards.
    if (flat) paint.flat = 1;
    context.list.AddSprite(*sprite, context.placement, Rect::Around(Vec2(0), Size()), paint);
}

void SpriteRenderer::Configure(const Props& props) {
    SpriteGraphic::Configure(props);
    if (const Props* given = props.Find("size")) size = given->As<Vec2>();
    props.Read("flat", flat);
}

}  // namespace engine
