#pragma once

#include "match/steps/BaseStep.h"

namespace game {

class Board;

/// Gives every chameleon another colour, all at the same time.
class ChameleonStep final : public BaseStep {
public:
    void Step_Init() override { AnimCnt = 0; }
    void Step_Play() override;
    void Step_Process() override;

    /// For a cell that holds a chameleon.
    void ChameleonAbility(Board* board, Action complete);

private:
    int AnimCnt = 0;  ///< Changes that are still running.
};

}  // namespace game
