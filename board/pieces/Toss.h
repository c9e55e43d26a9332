#pragma once

#include "core/Prelude.h"

namespace game {

class Item;

/// How far in front of the board a flying piece is.
inline constexpr Vec3 kTossLift{0, 0, -1};

struct TossPath {
    Vec3 target{0};  ///< In the world.
    float height = 2;
    float seconds = 0.8f;
    float endScale = 1;
};

/// Throws a piece in an arc, swelling as it rises, while its shadow slides along below it. The flight belongs to the
/// piece, and disposes of the shadow when it lands.
Sequence Toss(Item& piece, const TossPath& path);

}  // namespace game
