#pragma once

#include <deque>
#include <span>

#include "engine/render/DistanceField.h"

namespace engine {

/// Where a glyph's distance field is kept.
struct GlyphImage {
    const DistanceField* sheet = nullptr;  ///< Null for a glyph without ink.
    Rect uv;
    Rect bounds;  ///< In ems from the pen, the field's margin included.
};

/// Turns glyph outlines into distance fields, and packs them into as many sheets as it takes.
class GlyphAtlas {
public:
    /// How far, in ems, the field reaches to either side of the edge, and so the limit for an outline's width.
    static constexpr float kReach = 0.22f;

    /// A short straight piece of a closed outline, in ems.
    struct Edge {
        Vec2 from, to;
    };

    /// The longest edge for which overlapping strokes still merge without a seam.
    static constexpr float kLongestEdge = 0.08f;

    GlyphImage Add(std::span<const Edge> outline);

private:
    std::deque<DistanceField> m_sheets;
};

}  // namespace engine
