#pragma once

#include "core/Prelude.h"

namespace game {

/// The flick with which a counter answers a change: quickly up to `size`, and back quicker still.
inline Sequence Pulse(Node& node, float size) {
    constexpr float kSwell = 0.1f, kSettle = 0.05f;
    return Sequence(node).Append(tween::Scale(node, size, kSwell)).Append(tween::Scale(node, 1.f, kSettle));
}

}  // namespace game
