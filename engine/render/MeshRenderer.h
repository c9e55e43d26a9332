#pragma once

#include <vector>

#include "engine/render/Graphic.h"

namespace engine {

/// Triangles in the node's space. Texture coordinates run from 0 to 1 over `sprite`, and are clamped to it.
class MeshRenderer final : public SpriteGraphic {
public:
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;

    void Draw(const DrawContext& context) override;

private:
    std::vector<MeshVertex> m_mapped;
};

}  // namespace engine
