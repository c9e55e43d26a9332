#include "engine/render/Silhouette.h"

#include "engine/render/SceneDrawer.h"
#include "engine/scene/Node.h"

namespace engine {

void Silhouette::Draw(const DrawContext& context) {
    // A silhouette may well be a child of its source, and must not draw itself again.
    if (!source || context.flat > 0) return;
    SceneDrawer::DrawTree(*source, {context.list, context.placement, context.tint * color, 1});
}

}  // namespace engine
