#pragma once

#include "match/steps/BaseStep.h"

namespace game {

/// No move is possible, so the board is shuffled.
class ShufflingStep final : public BaseStep {
public:
    void Step_Play() override;
};

}  // namespace game
