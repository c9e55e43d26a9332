/*
 * Works out which cell feeds which. A drop direction names the side a piece comes from, so
 * DROP_DIR::U means fed from above, and GetDropVector points at the feeder, against the movement
 * of the pieces. A cell may have several possible directions, and SeleteDropIndex marks the
 * current one. The refill uses GetDropBoard or GetTopBoard to find its source across holes, and
 * CheckLastDrop to learn whether a neighbour can spare a piece.
 */
#include <bitset>

#include "board/Board.h"

namespace game {
namespace {

template <class Test>
BoardList NeighboursWhere(const Board& cell, Test test) {
    BoardList found;
    for (const SQR_DIR dir : Board::kScanOrder) {
        Board* neighbour = cell.Neighbour(dir);
        if (neighbour && test(*neighbour)) found.push_back(neighbour);
    }
    return found;
}

template <class Test>
bool SomeNeighbour(const Board& cell, Test test) {
    return std::ranges::any_of(Board::kScanOrder, [&](SQR_DIR dir) {
        const Board* neighbour = cell.Neighbour(dir);
        return neighbour && test(*neighbour);
    });
}

}  // namespace

void Board::SetDropDir(DROP_DIR side) {
    const auto found = std::ranges::find(m_PossibleDropDirs, side);
    // A side that is not among the possible ones leaves the selection as it is.
    if (found != m_PossibleDropDirs.end()) SeleteDropIndex = static_cast<int>(found - m_PossibleDropDirs.begin());
}

BoardList Board::Drops() const {
    BoardList feeders;
    // Sides without a cell are added as null, so the list lines up with m_PossibleDropDirs.
    for (const DROP_DIR side : m_PossibleDropDirs) feeders.push_back(Neighbour(side));
    return feeders;
}

// Left and right are meant as seen when facing the feeder: for a cell fed from the right, left is
// towards the top, hence TopRight.
Board* Board::DropLeft() const {
    switch (DropDir()) {
        case DROP_DIR::D: return BottomRight();
        case DROP_DIR::L: return BottomLeft();
        case DROP_DIR::R: return TopRight();
        default: return TopLeft();
    }
}

Board* Board::DropRight() const {
    switch (DropDir()) {
        case DROP_DIR::D: return BottomLeft();
        case DROP_DIR::L: return TopLeft();
        case DROP_DIR::R: return BottomRight();
        default: return TopRight();
    }
}

Vec3 Board::GetDropVector() const {
    switch (DropDir()) {
        case DROP_DIR::D: return {0, -1, 0};
        case DROP_DIR::L: return {-1, 0, 0};
        case DROP_DIR::R: return {1, 0, 0};
        default: return {0, 1, 0};
    }
}

Vec3 Board::GetWarpDropVector(float z) const {
    // The minus turns the vector into the direction of travel: with a feed from above it leads one
    // cell down.
    return {Vec2(GetDropVector()) * -MatchDefine::BoardWidth, z};
}

Board* Board::GetTopBoard() const {
    if (IsWarpOutBoard) return m_warpInBoard;
    Board* cell = Top();
    while (cell && cell->IsEmptyPanel()) cell = cell->Top();
    return cell;
}

// Unlike GetTopBoard, follows each hole's own direction, which can turn corners. The walked set
// ends a ring of holes: from cell 5 through holes 6 and 7 back to 5, it stops and returns 7. It
// also stops at the last hole before a cell with several feeds, so the result can itself be a
// hole.
Board* Board::GetDropBoard() const {
    if (IsWarpOutBoard) return m_warpInBoard;

    std::bitset<MatchDefine::CellCount> walked;
    walked.set(Index());
    Board* cell = Drop();
    while (cell && cell->IsEmptyPanel()) {
        walked.set(cell->Index());
        Board* feeder = cell->Drop();
        if (feeder && (feeder->HasSeveralFeeds() || walked.test(feeder->Index()))) break;
        cell = feeder;
    }
    return cell;
}

bool Board::MayBeFedBy(const Board* feeder) const {
    return std::ranges::any_of(m_PossibleDropDirs, [&](DROP_DIR side) { return Neighbour(side) == feeder; });
}

// Asks whether a piece can move from there to here. A warp exit takes its pieces from its
// entrance, so neighbours do not count, and a fixed panel at either end blocks the move.
bool Board::Receives(const Board& from) const {
    return MayBeFedBy(&from) && !IsWarpOutBoard && !IsPanelFixed() && !from.IsPanelFixed();
}

// Goes by the directions, so fixed panels and warps do not matter here as they do in Receives.
bool Board::FollowsArrow(const Board& from) const {
    return MayBeFedBy(&from) && !IsCreatorEmpty;
}

BoardList Board::DropReference() const {
    return NeighboursWhere(*this, [this](const Board& cell) { return cell.Receives(*this); });
}

BoardList Board::GravityReference() const {
    return NeighboursWhere(*this, [this](const Board& cell) { return cell.FollowsArrow(*this); });
}

bool Board::GravityReferenceItemExist() const {
    return SomeNeighbour(*this, [this](const Board& cell) { return cell.m_item && cell.FollowsArrow(*this); });
}

// True if side lies two steps up a possible chain: when this cell is fed from above and the cell
// above may be fed from its left, TopLeft qualifies.
bool Board::IsCheckDropLine(const Board* side) const {
    return side && std::ranges::any_of(m_PossibleDropDirs, [&](DROP_DIR dir) {
               const Board* feeder = Neighbour(dir);
               return feeder && feeder->MayBeFedBy(side);
           });
}

void Board::ChangeDropDir(Board* drop) {
    Board& cell = drop ? *drop : *this;
    if (!cell.HasSeveralFeeds()) return;

    cell.SetDropDir(Random::Rules().Pick(cell.m_PossibleDropDirs));
    // A side without a cell is kept, since the refill can spawn a piece there. If the chosen
    // feeder has nothing to give, the loop turns to a side that has; with several, the last in the
    // list wins.
    if (!cell.Drop() || cell.Drop()->IsNowItemDrop()) return;
    for (const DROP_DIR side : cell.m_PossibleDropDirs) {
        const Board* feeder = cell.Neighbour(side);
        if (feeder && feeder->IsNowItemDrop()) cell.SetDropDir(side);
    }
}

bool Board::CheckLastDrop() const {
    if (IsWarpInBoard) return !m_warpOutBoard || !m_warpOutBoard->IsWaitingForPiece();
    return !SomeNeighbour(*this,
                          [this](const Board& cell) { return cell.Receives(*this) && cell.IsWaitingForPiece(); });
}

/// A full warp entrance waits for a piece when its exit does. Warps may lead in a circle, hence the count.
bool Board::IsWaitingForPiece() const {
    const Board* cell = this;
    // With a WarpCount of 2, at most three cells are looked at: this one and two exits.
    for (int warps = 0; cell && warps <= *WarpCount; ++warps) {
        if (!cell->IsEmptyPanel() && (!cell->IsCondItemDrop() || cell->IsItemBrusting)) return false;
        if (cell->IsNowItemEmpty()) return true;
        cell = cell->m_warpOutBoard;
    }
    return false;
}

}  // namespace game
