#pragma once

#include "board/Board.h"
#include "match/steps/BaseStep.h"

namespace game {

/// Lets one block of ice cream grow over a plain piece, once enough moves have passed without a hit on any.
class IceCreamStep final : public BaseStep {
public:
    void Step_Init() override;
    void Step_Play() override;

    static bool IsCopyPossibleNeighbor(const Board* board) { return !GetCopyPossibleNeighbor(board).empty(); }
    /// The cells above, below, left and right of `board` that ice cream may cover.
    static BoardList GetCopyPossibleNeighbor(const Board* board);

private:
    bool CountMove();
    void Grow();

    // Moves since the last growth or hit, counted while there are blocks and while there are creators.
    int IceCream_Interval = 0;
    int IceCreamCreator_Interval = 0;
};

}  // namespace game
