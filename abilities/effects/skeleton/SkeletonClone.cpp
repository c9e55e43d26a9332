/*
 * Keeps at most one silhouette of a body, on a child node that `Initialize` adds and `Cleanup`
 * destroys. A colour set before there is a copy is dropped.
 */
#include "abilities/effects/skeleton/SkeletonClone.h"

#include "engine/animation/SkeletonAnimation.h"

namespace game {

void SkeletonClone::Initialize(SkeletonAnimation* source, bool isPosSync) {
    Cleanup();
    if (!source) return;

    Node& copy = node().AddChild(node().name + " Ghost");
    copy.scale = source->node().scale;
    if (isPosSync) {
        copy.SetWorldPosition(source->node().WorldPosition());
        // The world position brought the source's depth along; zero puts the copy back at this
        // node's own.
        copy.position.z = 0;
    }
    cloneRenderer = copy.Add<SkeletonCloneRenderer>();
    cloneRenderer->source = source->node();
}

void SkeletonClone::SetMatColor(Color color) {
    if (cloneRenderer) cloneRenderer->color = color;
}

void SkeletonClone::Cleanup() {
    if (cloneRenderer) cloneRenderer->node().Destroy();
    cloneRenderer = nullptr;
}

}  // namespace game
