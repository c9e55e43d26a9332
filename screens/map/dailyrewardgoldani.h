#pragma once

#include "core/Prelude.h"

namespace game {

/// Receives the end event of a daily-reward coin animation on the world map. Nothing follows from it.
class dailyrewardgoldani final : public Component {
public:
    void rewardgoldaniend() {}
};

}  // namespace game
