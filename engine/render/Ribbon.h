#pragma once

#include <vector>

#include "engine/render/Graphic.h"
#include "engine/tween/Curve.h"

namespace engine {

/// Base of the graphics that stretch their sprite, left to right, along a path of world points.
///
/// Template keys: `width` (in the node's units), `widthAlong` and `alphaAlong` (curves over the path from 0 to 1).
class Ribbon : public SpriteGraphic {
public:
    float width = 0.2f;
    Curve widthAlong;
    Curve alphaAlong;
    Rect window{{0, 0}, {1, 1}};  ///< The part of the sprite that is shown.

protected:
    void Configure(const Props& props) override;
    void DrawAlong(const DrawContext& context, std::span<const Vec2> path);

private:
    std::vector<MeshVertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
};

/// A ribbon through given world points.
class LineRenderer final : public Ribbon {
public:
    std::vector<Vec2> points;

    void Draw(const DrawContext& context) override { DrawAlong(context, points); }
};

/// A ribbon from the node back along the way it has come. Template key: `time`, the seconds that the trail lasts.
class TrailRenderer final : public Ribbon {
public:
    float time = 0.3f;

    void Clear() { m_path.clear(); }
    void Draw(const DrawContext& context) override { DrawAlong(context, m_path); }

protected:
    void Configure(const Props& props) override;
    void OnDisable() override { Clear(); }
    void LateUpdate() override;

private:
    std::vector<Vec2> m_path;  ///< One point a frame, the newest first.
};

}  // namespace engine
