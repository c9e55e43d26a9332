#pragma once

#include "match/steps/BaseStep.h"

namespace game {

/// Moves every belt by one cell.
class ConveyerBeltStep final : public BaseStep {
public:
    void Step_Play() override;
};

}  // namespace game
