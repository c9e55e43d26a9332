/*
 * Builds a strip of triangles along a path. DrawAlong puts two vertices at each point, one on
 * either side, and joins each pair to the next, reusing its buffers from call to call. A trail
 * supplies a path that LateUpdate extends at the front and trims at the back.
 */
#include "engine/render/Ribbon.h"

#include "engine/resources/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/templates/Props.h"

namespace engine {

void Ribbon::Configure(const Props& props) {
    SpriteGraphic::Configure(props);
    props.Read("width", width);
    props.Read("widthAlong", widthAlong);
    props.Read("alphaAlong", alphaAlong);
}

void Ribbon::DrawAlong(const DrawContext& context, std::span<const Vec2> path) {
    if (path.size() < 2) return;
    const float halfWidth = width * glm::length(context.placement.xAxis) / 2;
    const Rect uv = sprite ? sprite->uv : Rect{};
    const std::size_t last = path.size() - 1;

    m_vertices.clear();
    m_indices.clear();
    // Kept from point to point: where a point's neighbours coincide there is no direction, and the
    // previous side serves again.
    Vec2 side{0};
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec2 along = path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0];
        if (const float length = glm::length(along); length > 0) side = Vec2(-along.y, along.x) / length;

        const float t = static_cast<float>(i) / static_cast<float>(last);
        const Color fade = kWhite.WithAlpha(alphaAlong.Evaluate(t));
        for (const float across : {0.f, 1.f}) {
            const Vec2 offset = side * (2 * across - 1) * halfWidth * widthAlong.Evaluate(t);
            const Vec2 place = window.min + Vec2(t, across) * window.Size();
            m_vertices.push_back({path[i] + offset, uv.min + place * uv.Size(), fade});
        }
        if (i == last) break;
        // Segment 0 joins vertices 0 and 1 to 2 and 3, segment 1 joins 2 and 3 to 4 and 5.
        for (const std::size_t corner : {0, 1, 2, 1, 3, 2})
            m_indices.push_back(static_cast<std::uint16_t>(2 * i + corner));
    }
    const Affine world{.origin = Vec3(0, 0, context.placement.origin.z)};
    context.list.AddTriangles(sprite ? sprite->texture : nullptr, m_vertices, m_indices, world, PaintFor(context));
}

void TrailRenderer::Configure(const Props& props) {
    Ribbon::Configure(props);
    props.Read("time", time);
}

void TrailRenderer::LateUpdate() {
    if (!Engine::Current().HasLooks()) return;
    m_path.insert(m_path.begin(), Vec2(node().WorldPosition()));
    // One point goes for each that comes, which holds the length once it has reached the limit.
    if (std::ssize(m_path) > Time::FramesFor(time)) m_path.pop_back();
}

}  // namespace engine
