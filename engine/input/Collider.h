#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Makes a node solid to the pointer, hiding whatever lies behind it in the same layer. Nothing else does: pictures
/// and texts let the pointer through.
///
/// Template keys: `size` and `centre`; without them the area is the node's rectangle.
class Collider final : public Component {
public:
    Collider() : Component(Role::Collider) {}

    std::optional<Rect> area;
    float z = 0;  ///< Added to the node's depth.

    Rect Area() const;

protected:
    void Configure(const Props& props) override;
};

}  // namespace engine
