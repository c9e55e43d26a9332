#pragma once

#include "match/steps/BaseStep.h"

namespace game {

class Board;

/// Spins each coloured piece that stands on a magic tile into another colour.
class MagicColorStep final : public BaseStep {
public:
    void Step_Init() override { AnimCnt = 0; }
    void Step_Play() override;
    void Step_Process() override;

private:
    void MagicColorAbility(Board* board, Action complete);

    int AnimCnt = 0;  ///< Spins that are still running.
};

}  // namespace game
