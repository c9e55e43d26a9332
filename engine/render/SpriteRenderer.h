#pragma once

#include <optional>

#include "engine/render/Graphic.h"

namespace engine {

/// A sprite in the world, centred on its node, at its natural size in world units.
///
/// Template keys: `size` (world units, in place of the natural size), `flat`.
class SpriteRenderer final : public SpriteGraphic {
public:
    std::optional<Vec2> size;
    bool flat = false;  ///< Only the sprite's shape, filled with `color`.

    Vec2 Size() const;
    void Draw(const DrawContext& context) override;

protected:
    void Configure(const Props& props) override;
};

}  // namespace engine
