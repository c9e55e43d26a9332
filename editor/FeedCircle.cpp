/*
 * Looks for a circle by walking from each cell in turn to the cells that feed it, then to their
 * feeders, and so on. The start is not marked at first, so finding it marked proves a circle.
 */
#include "editor/FeedCircle.h"

#include <bitset>

#include "board/PanelManager.h"
#include "core/stage/Stage.h"

namespace game {
namespace {

using CellSet = std::bitset<MatchDefine::CellCount>;

std::optional<int> CellBeside(int cell, DROP_DIR side) {
    const int x = cell % MatchDefine::MaxX + (side == DROP_DIR::R) - (side == DROP_DIR::L);
    const int y = cell / MatchDefine::MaxX + (side == DROP_DIR::D) - (side == DROP_DIR::U);
    const bool onBoard = x >= 0 && x < MatchDefine::MaxX && y >= 0 && y < MatchDefine::MaxY;
    return onBoard && side != DROP_DIR::List ? std::optional(x + MatchDefine::MaxX * y) : std::nullopt;
}

/// Whether the cell takes pieces from its neighbours, now or once its blockers are gone.
bool FollowsItsArrows(const Pannels& cell) {
    return std::ranges::none_of(cell.listinfo, [](const PanelData& layer) {
        const PanelTraits& traits = *PanelManager::GetPanelInfo(layer.paneltype);
        return layer.paneltype == PanelType::Warp_Out || !(traits.ItemExist || traits.PanelDestroy);
    });
}

void AddFeeders(const Stage& stage, int cell, CellSet& feeders) {
    if (!FollowsItsArrows(stage.panels[cell])) return;
    for (const DROP_DIR side : stage.DropDirs[cell]) {
        const std::optional<int> feeder = CellBeside(cell, side);
        // Marking a cell before going on ends the walk even in a circle that misses the start.
        if (feeder && !feeders[*feeder]) AddFeeders(stage, *feeder, feeders.set(*feeder));
    }
}

}  // namespace

std::optional<int> FindFeedCircle(const Stage& stage) {
    for (int cell = 0; cell < std::ssize(stage.DropDirs); ++cell) {
        // If cell 0 is fed from the right and cell 1 from the left, the walk from 0 marks 1, then
        // 0, and 0 is returned.
        CellSet feeders;
        AddFeeders(stage, cell, feeders);
        if (feeders[cell]) return cell;
    }
    return std::nullopt;
}

}  // namespace game
