#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// A square one-channel sheet of shapes, each stored as the distance to its edge, so that it can be drawn sharp at any
/// scale and with any outline. Patches are only ever added: a renderer uploads those it has not seen yet.
class DistanceField {
public:
    static constexpr int kSize = 2048;

    struct Patch {
        glm::ivec2 corner{0};
        glm::ivec2 size{0};
        std::vector<std::uint8_t> values;  ///< Rows from the bottom up; 128 is on the edge and more is inside.
    };

    DistanceField();

    bool HasRoomFor(glm::ivec2 size) const { return Place(size).has_value(); }

    /// There must be room. The result spans the centres of the patch's outermost values.
    Rect Add(glm::ivec2 size, std::vector<std::uint8_t> values);

    std::span<const Patch> Patches() const { return m_patches; }

    /// Unlike an address, never used again for another sheet.
    std::uint64_t Id() const { return m_id; }

private:
    std::optional<glm::ivec2> Place(glm::ivec2 size) const;

    std::uint64_t m_id;
    std::vector<Patch> m_patches;
    glm::ivec2 m_cursor{0};  ///< The next free place on the topmost shelf.
    int m_shelfTop = 0;
};

}  // namespace engine
