#pragma once

#include <glm/common.hpp>
#include <limits>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace test {

/// The rectangle that a node takes on the interface, around whatever scale and turn lie above it.
inline engine::Rect Extent(const engine::Node& node) {
    using engine::Vec2;
    const engine::Rect bounds = node.Bounds();
    const engine::Affine placement = node.WorldPlacement();
    engine::Rect extent{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec2 corner :
         {bounds.min, bounds.max, Vec2(bounds.min.x, bounds.max.y), Vec2(bounds.max.x, bounds.min.y)}) {
        extent.min = glm::min(extent.min, placement * corner);
        extent.max = glm::max(extent.max, placement * corner);
    }
    return extent;
}

/// The rectangle that a label's lines take on the interface, which may reach past its node's own.
inline engine::Rect InkExtent(engine::Text& text) {
    using engine::Vec2;
    const engine::Rect lines = text.Layout().Bounds();
    const engine::Affine placement = text.node().WorldPlacement();
    return {glm::min(placement * lines.min, placement * lines.max),
            glm::max(placement * lines.min, placement * lines.max)};
}

/// Whether two rectangles share an area; touching edges do not count.
inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    const engine::Vec2 common = a.Intersection(b).Size();
    return common.x > 0 && common.y > 0;
}

/// Whether the interface draws `a` before `b`, so that `b` lies in front where they meet: earlier in the tree, or an
/// ancestor of `b`.
inline bool DrawsBefore(const engine::Node& a, const engine::Node& b) {
    const auto path = [](const engine::Node& node) {
        std::vector<int> indices;
        for (const engine::Node* at = &node; at->Parent(); at = at->Parent())
            indices.insert(indices.begin(), at->SiblingIndex());
        return indices;
    };
    return path(a) < path(b);
}

}  // namespace test
