#pragma once

#include <optional>

#include "engine/render/Graphic.h"

namespace engine {

/// An invisible rectangle that hides what lies behind it, among the graphics of its own `order` and above (in the
/// interface: among those that follow it). Backgrounds escape it by a lower order.
///
/// The rectangle is `area` if that is set, else that of `sprite`, else the node's.
class Mask final : public SpriteGraphic {
public:
    std::optional<Rect> area;
    float z = 0;  ///< Added to the node's depth.

    void Draw(const DrawContext& context) override;
    bool IsMask() const override { return true; }
};

}  // namespace engine
