#pragma once

#include <vector>

#include "engine/render/Graphic.h"

namespace engine {

/// Turns the scene into a draw list: the world sorted by order and depth, then each canvas in the order of its tree.
class SceneDrawer {
public:
    void Draw(const Node& root, DrawList& list);

    /// Draws a node's graphics and then its children's, with the node placed and tinted as `context` says.
    static void DrawTree(const Node& node, const DrawContext& context);

private:
    struct Entry {
        Graphic* graphic;
        Affine placement;
        Color tint;
        bool isMask;
        std::size_t sequence;
    };

    void Collect(const Node& node, const Affine& parent, Color parentTint);

    std::vector<Entry> m_world;
    std::vector<const Node*> m_canvases;
};

}  // namespace engine
