/*
 * Packs patches from left to right on shelves that stack upwards.
 */
#include "engine/render/DistanceField.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<std::uint64_t> lastId;

}  // namespace

DistanceField::DistanceField() : m_id(++lastId) {}

Rect DistanceField::Add(glm::ivec2 size, std::vector<std::uint8_t> values) {
    // Throws if there is no room, before anything has changed.
    const glm::ivec2 corner = Place(size).value();
    m_cursor = {corner.x + size.x, corner.y};
    m_shelfTop = std::max(m_shelfTop, corner.y + size.y);
    m_patches.push_back({corner, size, std::move(values)});
    // A patch 10 wide at x = 0 spans 0.5 / 2048 to 9.5 / 2048.
    return {(Vec2(corner) + 0.5f) / Vec2(kSize), (Vec2(corner + size) - 0.5f) / Vec2(kSize)};
}

std::optional<glm::ivec2> DistanceField::Place(glm::ivec2 size) const {
    // Too wide for the rest of this shelf, a patch opens the next one.
    const glm::ivec2 corner = m_cursor.x + size.x <= kSize ? m_cursor : glm::ivec2(0, m_shelfTop);
    if (corner.x + size.x > kSize || corner.y + size.y > kSize) return std::nullopt;
    return corner;
}

}  // namespace engine
