/*
 * Moves pieces along the feed chains into empty cells. A refill climbs from the asking cell: an
 * empty cell first takes its feeder's piece and then asks the feeder to refill itself, so one call
 * can shift a whole chain and spawn at its head. GravityDropItemRow follows the drop directions,
 * DropItemRow goes straight up. The result tells the asking cell whether a piece can follow, which
 * decides if it looks diagonally. For a warp, WarpOutItemCreate has to run before
 * WarpInItemDestroy, which empties the entrance.
 */
#include "board/Board.h"
#include "board/CellMask.h"

namespace game {

bool Board::GravityDropItemRow(Board* pb) {
    return RefillOnce(&Board::Refill, pb);
}

bool Board::DropItemRow(Board* pb) {
    return RefillOnce(&Board::RefillColumn, pb);
}

/// A warp can lead a chain back into itself; the refill ends where it meets its own path.
bool Board::RefillOnce(bool (Board::*refill)(Board*), Board* pb) {
    if (m_refilling || IsPanelFixed()) return false;
    m_refilling = true;
    const bool flowing = (this->*refill)(pb);
    m_refilling = false;
    return flowing;
}

bool Board::Refill(Board* pb) {
    // A chain is not followed round a bend inside a hole.
    const Board* between = pb ? pb->Drop() : nullptr;
    if (between && !between->m_defaultPanel && between->DropDir() != pb->DropDir()) return false;

    const bool empty = IsNowItemEmpty();
    if (HasSeveralFeeds()) {
        if (!empty) return false;
        // Chosen before GetDropBoard looks, so that the search starts from the new feeder.
        ChangeDropDir();
    }

    // A cell with several feeds starts a chain of its own, so this one ends before it.
    Board* top = GetDropBoard();
    const bool chainGoesOn = top && !top->HasSeveralFeeds();
    if (!empty) {
        // This cell needs nothing, yet there may be gaps further up the chain.
        if (chainGoesOn) top->GravityDropItemRow(this);
        return IsCondItemDrop();
    }

    // Pulling comes before the recursive call because it empties the feeder, which can then take
    // the next piece. The other way round, the feeder would still be full when asked.
    bool supplied = top ? PullFrom(*top) : TopSpawnItem();
    if (chainGoesOn) {
        const bool flowing = top->GravityDropItemRow(this);
        // The diagonal is tried when neither the pull nor the chain above supplies anything;
        // otherwise a side piece would take the place of one already due.
        supplied = supplied || flowing || (!m_item && PullDiagonally(DropLeft(), DropRight()));
    }
    return supplied && IsCondItemDrop();
}

bool Board::RefillColumn(Board* pb) {
    // A warp entrance serves its exit alone, so a request from another cell in the column is
    // turned down.
    if (IsWarpInBoard && pb != m_warpOutBoard) return false;

    Board* top = GetTopBoard();
    if (!IsNowItemEmpty()) {
        if (top) top->DropItemRow(this);
        return IsCondItemDrop();
    }

    bool supplied = top ? PullFrom(*top) : TopSpawnItem();
    if (top) {
        const bool flowing = top->DropItemRow(this);
        supplied = supplied || flowing || (!m_item && PullDiagonally(TopLeft(), TopRight()));
    }
    return supplied && IsCondItemDrop();
}

bool Board::PullFrom(Board& top) {
    if (CreatorSpawnItem(&top)) return true;
    if (!top.IsNowItemDrop()) return false;
    ItemDrop(&top, false);
    return true;
}

/// For a cell that is still empty because its chain is blocked. A neighbouring chain gives up a piece only when it has
/// no use for it itself.
bool Board::PullDiagonally(Board* leftCreator, Board* rightCreator) {
    if (Board* source = SideDrop(this)) {
        // The cell waits if the source is still needed by its own chain; the creators are not
        // tried in that case.
        if (!source->CheckLastDrop()) return false;
        ItemDrop(source, true);
        return true;
    }
    if (IsWarpInBoard || !Drop() || !Drop()->IsEmptyPanel()) return false;
    return CreatorSpawnItem_Side(leftCreator) || CreatorSpawnItem_Side(rightCreator);
}

Board* Board::SideDrop(Board* bd) {
    const auto canGive = [bd](const Board* source) {
        if (!source || !source->IsNowItemDrop()) return false;
        const bool parallel =
            !source->HasSeveralFeeds() && !bd->HasSeveralFeeds() && source->DropDir() == bd->DropDir();
        return parallel || bd->IsCheckDropLine(source);
    };

    // The side that gave last is asked first. From TOPLEFT, if the left cannot give and the right
    // can, Side_Dir becomes TOPRIGHT and the next search begins on the right.
    const bool leftFirst = Side_Dir == SQR_DIR::TOPLEFT;
    Board* first = leftFirst ? bd->DropLeft() : bd->DropRight();
    if (canGive(first)) return first;

    Board* second = leftFirst ? bd->DropRight() : bd->DropLeft();
    if (!canGive(second)) return nullptr;
    Side_Dir = leftFirst ? SQR_DIR::TOPRIGHT : SQR_DIR::TOPLEFT;
    return second;
}

void Board::ItemDrop(Board* drop, bool side) {
    // The source loses its pointer in the same step, so two cells do not hold the piece at once.
    m_item = std::exchange(drop->m_item, nullptr);
    m_item->m_Board = this;
    ItemDropAnim(false, side);
}

void Board::ItemDropAnim(bool create, bool side) {
    const auto land = [this] {
        // Picks the feed for the next piece once this one has arrived.
        ChangeDropDir();
        IsDropAnim = false;
        IsMatchingCheck = true;
    };
    // Keeps the piece out of matches until land runs.
    IsDropAnim = true;
    m_item->DropAnim(GetBoardPos(), create, side, this, land, DropDir());
}

void Board::WarpOutItemCreate(Board* top) {
    Item& entering = *top->m_item;
    Item& copy = *GenItem(entering.m_ItemType, entering.m_Color);
    copy.Copy(&entering);
    copy.m_ItemDrop.Copy(entering.m_ItemDrop);
    copy.m_WarpPassCount = entering.m_WarpPassCount + 1;
    // The minus signs cancel out: the copy starts one cell away on the feeder's side, at
    // kWarpingDepth, and moves in at that depth until ResetPosition.
    copy.node().SetWorldPosition(GetBoardPos() - GetWarpDropVector(-kWarpingDepth));

    const auto land = [this] {
        IsDropAnim = false;
        IsMatchingCheck = true;
        if (m_item) m_item->ResetPosition();
    };
    IsDropAnim = true;
    copy.DropAnim(GetBoardPos() + Vec3(0, 0, kWarpingDepth), false, false, this, land, DropDir());
}

void Board::WarpInItemDestroy(Board* top) {
    // Empties the entrance at once, while the piece itself lives on until vanish destroys it at
    // the end of its move.
    Item* leaving = std::exchange(top->m_item, nullptr);
    leaving->node().SetWorldPosition(top->GetBoardPos() + Vec3(0, 0, kWarpingDepth));
    const Vec3 beyond = top->GetBoardPos() + top->GetWarpDropVector(kWarpingDepth);
    const auto vanish = [leaving] { leaving->Destroy(); };
    leaving->DropAnim(beyond, false, false, nullptr, vanish, top->DropDir());
}

}  // namespace game
