#pragma once

#include "core/Prelude.h"

namespace game {

/// The gift that drifts past during play.
class RewardBox final : public Component {
public:
    /// At every stage start.
    void ReStart();
};

}  // namespace game
