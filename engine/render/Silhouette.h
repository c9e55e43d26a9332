#pragma once

#include "engine/render/Graphic.h"

namespace engine {

/// Draws the present pose of another node and its children again, at this node and in one flat colour.
class Silhouette final : public Graphic {
public:
    Handle<Node> source;

    void Draw(const DrawContext& context) override;
};

}  // namespace engine
