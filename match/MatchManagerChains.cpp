/*
 * Works out from the drop directions where falling begins. Cells at the lower ends of feed chains
 * go to m_ListDropStart, cells that no working feeder supplies go to m_ListDropHead. One routine
 * follows the chains recursively through turns and warps, a simpler one looks only down each
 * column. The column routine clears m_ListDropStart before filling it, while the chain routine
 * adds to whatever the list already holds.
 */
#include "match/MatchManager.h"

namespace game {
namespace {

bool Contains(const BoardList& cells, const Board* cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

bool HasSeveralFeeds(const Board& cell) {
    return cell.m_PossibleDropDirs.size() > 1;
}

/// Whether the chain goes on from `from` into its neighbour, which has a single feed side.
bool Continues(const Board& from, const Board& next) {
    // A warp exit is entered only when both cells drop the same way. A warp entrance is left only
    // by a turn, because its straight course runs through the warp, which FindListDropBoards
    // follows separately.
    const bool straight = next.DropDir() == from.DropDir();
    return next.Drop() == &from && (!next.IsWarpOutBoard || straight) && (!from.IsWarpInBoard || !straight);
}

}  // namespace

void MatchManager::GetBoardDropStartSetting() {
    BoardList path;
    for (Board* cell : m_ListBoard) {
        if (cell->IsPanelFixed()) continue;
        if (HasSeveralFeeds(*cell)) m_ListDropStart.push_back(cell);

        const Board* feeder = cell->Drop();
        // A cell with an open, single-feed feeder lies inside a chain and is reached from further
        // up, so walks begin only at cells without one.
        if (feeder && !feeder->IsPanelFixed() && !HasSeveralFeeds(*feeder)) continue;
        for (Board* end : FindListDropBoards(cell, path)) {
            if (!Contains(m_ListDropStart, end)) m_ListDropStart.push_back(end);
        }
    }
}

/// The ends of the chains that run on from a cell. `path` is the way here, on which a looping warp is cut.
BoardList MatchManager::FindListDropBoards(Board* board, BoardList& path) {
    BoardList ends;
    path.push_back(board);
    const auto follow = [&](Board* next) {
        if (!Contains(path, next)) std::ranges::copy(FindListDropBoards(next, path), std::back_inserter(ends));
    };

    for (const SQR_DIR side : Board::kScanOrder) {
        Board* next = board->Neighbour(side);
        if (!next || next->IsPanelFixed() || board->IsPanelFixed()) continue;
        if (HasSeveralFeeds(*next)) {
            if (IsCheckSameDirection(*board, *next)) ends.push_back(board);
        } else if (Continues(*board, *next)) {
            if (next->IsWarpOutBoard && !Contains(ends, board)) ends.push_back(board);
            follow(next);
        }
    }
    if (board->IsWarpInBoard && board->m_warpOutBoard && !board->m_warpOutBoard->IsPanelFixed()) {
        ends.push_back(board);
        follow(board->m_warpOutBoard);
    }

    path.pop_back();
    // Nothing took the chain further, so the cell is its own end; callers get at least one cell
    // back.
    if (ends.empty()) ends.push_back(board);
    return ends;
}

bool MatchManager::IsCheckSameDirection(const Board& board, const Board& neighbour) {
    return std::ranges::count(neighbour.m_PossibleDropDirs, board.DropDir()) > 0;
}

void MatchManager::GetGravitySetting() {
    const auto feedsNothing = [](const Board* feeder) { return !feeder || feeder->IsCreatorEmpty; };
    m_ListDropHead.clear();
    for (Board* cell : m_ListBoard) {
        // A cell with no feeders at all is a head too, as all_of holds for an empty list.
        if (std::ranges::all_of(cell->Drops(), feedsNothing)) m_ListDropHead.push_back(cell);
    }
}

void MatchManager::DropStartSetting() {
    m_ListDropStart.clear();
    for (Board* cell : m_ListBoard) {
        if (cell->IsPanelFixed() || cell->IsWarpInBoard) continue;
        // Empty panels are looked through: with two of them under a cell, the third one down
        // decides.
        const Board* below = cell->Bottom();
        while (below && below->IsEmptyPanel()) below = below->Bottom();
        if (!below || below->IsPanelFixed() || below->IsWarpOutBoard) m_ListDropStart.push_back(cell);
    }
}

}  // namespace game
