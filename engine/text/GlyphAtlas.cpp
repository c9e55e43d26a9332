#include "engine/text/GlyphAtlas.h"

#include <cstring>
#include <numeric>

namespace engine {
namespace {

constexpr float kSamplesPerEm = 56;
constexpr float kReachInSamples = GlyphAtlas::kReach * kSamplesPerEm;

/// Far enough from an edge that the nearest sample lies on the same side of it.
constexpr float kSideStep = 0.75f;

using Four [[gnu::vector_size(4 * sizeof(float))]] = float;

Four Min(Four a, Four b) {
    return a < b ? a : b;
}

Four Max(Four a, Four b) {
    return a > b ? a : b;
}

/// Measures the signed distance to an outline at every whole point of a grid that surrounds it.
class FieldBuilder {
public:
    explicit FieldBuilder(glm::ivec2 size)
        : m_size(size),
          m_winding(Index(0, size.y)),
          m_squaredDistance(Index(0, size.y) + 3, kReachInSamples * kReachInSamples) {}

    std::vector<std::uint8_t> Build(std::span<const GlyphAtlas::Edge> outline) {
        for (const auto& edge : outline) MarkCrossings(edge);
        // A closed outline crosses each row as often upwards as downwards, so one running sum serves all the rows.
        std::partial_sum(m_winding.begin(), m_winding.end(), m_winding.begin());
        for (const auto& edge : outline) {
            if (edge.from != edge.to && !IsBuried(edge)) Measure(edge);
        }

        std::vector<std::uint8_t> values(m_winding.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            const float distance = std::sqrt(m_squaredDistance[i]) / kReachInSamples;
            values[i] = static_cast<std::uint8_t>(128 + 127.5f * (m_winding[i] != 0 ? distance : -distance));
        }
        return values;
    }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * m_size.x + x; }

    bool IsInside(Vec2 point) const {
        const glm::ivec2 nearest(point + 0.5f);
        return m_winding[Index(nearest.x, nearest.y)] != 0;
    }

    void MarkCrossings(const GlyphAtlas::Edge& edge) {
        const auto [low, high] = std::minmax(edge.from.y, edge.to.y);
        for (int y = static_cast<int>(std::ceil(low)); static_cast<float>(y) < high; ++y) {
            const float along = (static_cast<float>(y) - edge.from.y) / (edge.to.y - edge.from.y);
            const int x = static_cast<int>(std::ceil(Lerp(edge.from.x, edge.to.x, along)));
            m_winding[Index(x, y)] += edge.to.y > edge.from.y ? 1 : -1;
        }
    }

    /// Where strokes overlap, an edge with ink on both sides is no edge of the glyph.
    bool IsBuried(const GlyphAtlas::Edge& edge) const {
        const Vec2 along = glm::normalize(edge.to - edge.from) * kSideStep;
        const Vec2 across(-along.y, along.x);
        const Vec2 middle = (edge.from + edge.to) * 0.5f;
        return IsInside(middle + across) && IsInside(middle - across);
    }

    /// Nearly all the time goes here, so it takes four samples at once. Those that this carries past the end of a row
    /// are out of the edge's reach, and stay as they were.
    void Measure(const GlyphAtlas::Edge& edge) {
        const glm::ivec2 first(glm::ceil(glm::min(edge.from, edge.to) - kReachInSamples));
        const glm::ivec2 last(glm::max(edge.from, edge.to) + kReachInSamples);
        const Vec2 along = edge.to - edge.from;
        const Vec2 projection = along / glm::dot(along, along);
        for (int y = first.y; y <= last.y; ++y) {
            float* const row = &m_squaredDistance[Index(0, y)];
            const float toY = static_cast<float>(y) - edge.from.y;
            Four toX = Four{0, 1, 2, 3} + (static_cast<float>(first.x) - edge.from.x);
            for (int x = first.x; x <= last.x; x += 4, toX += 4) {
                const Four share = Min(Max(toX * projection.x + toY * projection.y, Four{}), Four{} + 1);
                const Four gapX = toX - share * along.x, gapY = toY - share * along.y;
                Four nearest;
                std::memcpy(&nearest, row + x, sizeof(Four));
                nearest = Min(nearest, gapX * gapX + gapY * gapY);
                std::memcpy(row + x, &nearest, sizeof(Four));
            }
        }
    }

    glm::ivec2 m_size;
    std::vector<int> m_winding;
    std::vector<float> m_squaredDistance;
};

}  // namespace

GlyphImage GlyphAtlas::Add(std::span<const Edge> outline) {
    if (outline.empty()) return {};
    Rect ink{outline.front().from, outline.front().from};
    for (const Edge& edge : outline) ink = {glm::min(ink.min, edge.to), glm::max(ink.max, edge.to)};
    const Rect grid{glm::floor(ink.min * kSamplesPerEm - kReachInSamples),
                    glm::ceil(ink.max * kSamplesPerEm + kReachInSamples)};
    const glm::ivec2 size = glm::ivec2(grid.Size()) + 1;
    if (std::max(size.x, size.y) > DistanceField::kSize) return {};

    std::vector<Edge> onGrid;
    onGrid.reserve(outline.size());
    for (const Edge& edge : outline) {
        onGrid.push_back({edge.from * kSamplesPerEm - grid.min, edge.to * kSamplesPerEm - grid.min});
    }
    if (m_sheets.empty() || !m_sheets.back().HasRoomFor(size)) m_sheets.emplace_back();
    const Rect uv = m_sheets.back().Add(size, FieldBuilder(size).Build(onGrid));
    return {&m_sheets.back(), uv, {grid.min / kSamplesPerEm, grid.max / kSamplesPerEm}};
}

}  // namespace engine
