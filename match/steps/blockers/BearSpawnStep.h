#pragma once

#include <vector>

#include "match/steps/BaseStep.h"

namespace game {

class Panel;

/// Puts new jelly bears on the start marks, at the stage's interval and up to its limit.
class BearSpawnStep final : public BaseStep {
public:
    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

    /// Adds to the candidates every start mark whose cell holds a piece.
    void GetStartBoards();
    /// Shows the arrival of the bear that has just been put on that mark.
    void JellyBearSpawn(Panel* panel, Action complete);

private:
    int Room() const;
    int SpawnOnMarks(int count, bool overSpecials);

    std::vector<int> List_PanelIndex;  ///< The candidates: places in the board's list of start marks.
    int SpwanCnt = 0;                  ///< Arrivals that are still being shown.
    int Bear_Interval = 0;             ///< Moves towards the next spawn; only those at which one was possible count.
};

}  // namespace game
