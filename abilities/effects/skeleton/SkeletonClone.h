#pragma once

#include "core/Prelude.h"
#include "engine/render/Silhouette.h"

namespace game {

using SkeletonCloneRenderer = Silhouette;

/// Shows an animated body a second time, pose for pose and in one flat colour, on a child of its own node.
class SkeletonClone final : public Component {
public:
    /// Replaces any earlier copy. With `isPosSync` the copy lies over `source`, at this node's depth.
    void Initialize(SkeletonAnimation* source, bool isPosSync);
    void SetMatColor(Color color);
    void Cleanup();

private:
    Handle<SkeletonCloneRenderer> cloneRenderer;
};

}  // namespace game
