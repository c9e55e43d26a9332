/*
 * Adds a rectangle to the draw list as a mask, at the node's placement with `z` added to its
 * depth.
 */
#include "engine/render/Mask.h"

#include "engine/resources/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

void Mask::Draw(const DrawContext& context) {
    Affine placement = context.placement;
    placement.origin.z += z;
    context.list.AddMask(placement,
                         area.value_or(sprite ? Rect::Around(Vec2(0), sprite->WorldSize()) : node().Bounds()));
}

}  // namespace engine
