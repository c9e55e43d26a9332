#pragma once

#include "core/Prelude.h"

namespace game {

/// Runs what special pieces, combinations and boosters do to the board.
class AbilityManager final : public Component, public SingleInstance<AbilityManager> {
public:
    void Shake(float power);
};

}  // namespace game
