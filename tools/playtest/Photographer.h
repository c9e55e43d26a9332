#pragma once

#include <filesystem>
#include <span>

#include "engine/backend/Offscreen.h"

namespace game {

/// Takes pictures of the running game, with no display.
class Photographer {
public:
    engine::Bitmap Take();
    /// Lays the pictures out in rows, each at 1 / `shrink` of its size.
    static engine::Bitmap ContactSheet(std::span<const engine::Bitmap> pictures, int columns, int shrink);

private:
    engine::Offscreen m_offscreen;
    engine::DrawList m_list;
};

}  // namespace game
