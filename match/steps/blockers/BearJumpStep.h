#pragma once

#include <vector>

#include "match/steps/BaseStep.h"

namespace game {

class Board;
class Item;

/// Lets each jelly bear climb one cell against the flow. One with nowhere left to climb gets away, and so do all that
/// are left once the bear goal is met: they turn into plain pieces and count for nothing.
class BearJumpStep final : public BaseStep {
public:
    void Step_Init() override { JumpCnt = 0; }
    void Step_Play() override;
    void Step_Process() override;

    void ReplaceBear(Action complete = nullptr);
    /// The bear in `board` changes places with the piece in `top_board`.
    void JellyBearJump(Board* board, Board* top_board, Action complete);

private:
    void Climb(Board& cell);

    std::vector<const Item*> Bears;  ///< Those that have jumped in this run.
    int JumpCnt = 0;                 ///< Jumps that are still running.
};

}  // namespace game
