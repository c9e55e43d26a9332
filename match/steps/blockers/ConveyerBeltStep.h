#pragma once

#include "match/steps/BaseStep.h"

namespace game {

/// Moves every belt by one cell, and waits until all the pieces have arrived.
class ConveyerBeltStep final : public BaseStep {
public:
    void Step_Play() override;
    void Step_Process() override;

private:
    int m_MoveCnt = 0;  ///< Belt cells that are still moving.
};

}  // namespace game
