/*
 * Walks the node tree and fills the draw list in two passes, each with its own camera and left out
 * if there is none. Collect gathers the world's graphics with their final placement and tint and
 * sets canvases aside. Draw sorts and draws the first, then gives each canvas to DrawTree, which
 * needs no sorting.
 */
#include "engine/render/SceneDrawer.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace engine {

void SceneDrawer::Draw(const Node& root, DrawList& list) {
    list.Clear();
    m_world.clear();
    m_canvases.clear();
    Collect(root, {}, kWhite);

    if (const Camera* camera = Engine::Current().CameraOf(Layer::World)) {
        // False sorts before true, so `!isMask` puts masks first, and the negated depth puts the
        // greatest z first. The sort is not stable; `sequence` keeps equal entries in tree order.
        std::ranges::sort(m_world, {}, [](const Entry& entry) {
            return std::tuple(entry.graphic->order, !entry.isMask, -entry.placement.origin.z, entry.sequence);
        });
        list.SetView(camera->View());
        for (const Entry& entry : m_world) entry.graphic->Draw({list, entry.placement, entry.tint});
    }
    if (const Camera* camera = Engine::Current().CameraOf(Layer::Interface)) {
        list.SetView(camera->View());
        for (const Node* canvas : m_canvases) DrawTree(*canvas, {list, canvas->WorldPlacement(), canvas->tint});
    }
}

void SceneDrawer::Collect(const Node& node, const Affine& parent, Color parentTint) {
    if (!node.IsActive()) return;
    const Affine placement = parent * node.LocalPlacement();
    const Color tint = parentTint * node.tint;
    for (const auto& component : node.Components()) {
        if (!component->IsLive()) continue;
        // Ends the descent, so that what lies below a canvas is drawn by DrawTree alone.
        if (component->role == Component::Role::Canvas) return m_canvases.push_back(&node);
        if (component->role != Component::Role::Graphic) continue;
        auto& graphic = static_cast<Graphic&>(*component);
        m_world.push_back({&graphic, placement, tint, graphic.IsMask(), m_world.size()});
    }
    for (int i = 0; i < node.ChildCount(); ++i) Collect(node.ChildAt(i), placement, tint);
}

void SceneDrawer::DrawTree(const Node& node, const DrawContext& context) {
    // Alphas multiply down the tree, so the descendants would have none either.
    if (context.tint.a <= 0) return;
    bool clipped = false;
    for (const auto& component : node.Components()) {
        if (!component->IsLive()) continue;
        if (component->role == Component::Role::Graphic) static_cast<Graphic&>(*component).Draw(context);
        // Only the first live clip counts, to match the single PopClip below.
        if (component->role == Component::Role::ClipRect && !std::exchange(clipped, true)) {
            context.list.PushClip(static_cast<ClipRect&>(*component).WorldArea());
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = node.ChildAt(i);
        if (!child.IsActive()) continue;
        // In a silhouette a child may fade the colour but not change it.
        const Color tint = context.flat > 0 ? kWhite.WithAlpha(child.tint.a) : child.tint;
        DrawTree(child, {context.list, context.placement * child.LocalPlacement(), context.tint * tint, context.flat});
    }
    if (clipped) context.list.PopClip();
}

}  // namespace engine
