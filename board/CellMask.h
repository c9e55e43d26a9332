#pragma once

#include "core/Prelude.h"

namespace game {

class UIMask;

/// Lays a mask over the cell-sized square around its parent, in front of the pieces whatever that parent's depth.
void CoverCell(UIMask& mask);

/// The depth of a piece that is half inside a warp: behind the warps' masks, which resting pieces are in front of.
inline constexpr float kWarpingDepth = 0.02f;

}  // namespace game
