/*
 * Draws a mesh with its texture coordinates mapped into the sprite's part of the texture.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/resources/Sprite.h"

namespace engine {

void MeshRenderer::Draw(const DrawContext& context) {
    // Mapping a copy keeps the change from compounding from draw to draw.
    m_mapped = vertices;
    if (sprite) {
        for (MeshVertex& v : m_mapped) v.uv = sprite->uv.min + glm::clamp(v.uv, 0.f, 1.f) * sprite->uv.Size();
    }
    context.list.AddTriangles(sprite ? sprite->texture : nullptr, m_mapped, indices, context.placement,
                              PaintFor(context));
}

}  // namespace engine
