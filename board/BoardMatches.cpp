/*
 * Finds the cells that match with this one: straight runs, 2x2 squares and connected lines of one
 * colour. FindMatchesAround joins runs and squares into MatchItemList, without the searching cell
 * and without duplicates, using TempList as scratch space. HoldsRestingPiece settles which cells
 * can be partners, and the square search adds a rule for colourless pieces. The run and square
 * searches that take a colour do not look at the cell's own piece, so they can also try a colour
 * it does not hold.
 */
#include "board/Board.h"
#include "match/MatchManager.h"

namespace game {
namespace {

/// With the searching cell, that makes three.
constexpr std::size_t kShortestRun = 2;

bool Holds(const BoardList& cells, const Board* cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

void AddMissing(BoardList& cells, const BoardList& more) {
    for (Board* cell : more) {
        if (!Holds(cells, cell)) cells.push_back(cell);
    }
}

}  // namespace

// The returned list belongs to the cell and is overwritten by the next call. It is empty when
// IsItemMatch is false.
const BoardList& Board::FindMatchesAround() {
    MatchItemList.clear();
    if (IsItemMatch()) {
        AddMissing(MatchItemList, FindMatchesHorizontal(TempList));
        AddMissing(MatchItemList, FindMatchesVertical(TempList));
        AddMissing(MatchItemList, FindMatches2X2(TempList));
    }
    return MatchItemList;
}

BoardList& Board::FindMatchesHorizontal(BoardList& cells) const {
    return FindRun(SQR_DIR::LEFT, SQR_DIR::RIGHT, cells);
}

BoardList& Board::FindMatchesVertical(BoardList& cells) const {
    return FindRun(SQR_DIR::TOP, SQR_DIR::BOTTOM, cells);
}

// Gathers both sides before judging the length: one partner on each side makes 2, enough for three
// with this cell, while a single partner is thrown away.
BoardList& Board::FindRun(SQR_DIR first, SQR_DIR second, BoardList& cells) const {
    cells.clear();
    if (!m_item) return cells;
    FindMatches_Dir_Recursive(m_item->m_Color, cells, first);
    FindMatches_Dir_Recursive(m_item->m_Color, cells, second);
    if (cells.size() < kShortestRun) cells.clear();
    return cells;
}

void Board::FindMatches_Dir_Recursive(ColorType color, BoardList& countedItem, SQR_DIR dir) const {
    // The first cell that does not fit ends the run, and the nearest partners come first. The list
    // is not cleared, which lets FindRun collect two directions in it.
    for (Board* cell = Neighbour(dir); cell && cell->HoldsRestingPiece(color); cell = cell->Neighbour(dir)) {
        countedItem.push_back(cell);
    }
}

BoardList& Board::FindMatches2X2(BoardList& cells) const {
    cells.clear();
    if (m_item) FindMatches2X2(m_item->m_Color, cells);
    return cells;
}

// Leaving out the top and then the bottom covers all four squares around the cell. The first
// complete one wins, so the list ends with three cells or none.
bool Board::FindMatches2X2(ColorType color, BoardList& countedItem) const {
    return FindMatches2X2(color, SQR_DIR::TOP, countedItem) || FindMatches2X2(color, SQR_DIR::BOTTOM, countedItem);
}

// exception names the side that is not searched. With TOP, both squares use a dy of 1, which leads
// away from the top, and differ in dx.
bool Board::FindMatches2X2(ColorType color, SQR_DIR exception, BoardList& countedItem) const {
    countedItem.clear();
    const auto square = [&](int dx, int dy) { return FindSquare(color, dx, dy, countedItem); };
    switch (exception) {
        case SQR_DIR::TOP: return square(1, 1) || square(-1, 1);
        case SQR_DIR::BOTTOM: return square(1, -1) || square(-1, -1);
        case SQR_DIR::LEFT: return square(1, 1) || square(1, -1);
        case SQR_DIR::RIGHT: return square(-1, 1) || square(-1, -1);
        default: return false;
    }
}

bool Board::FindSquare(ColorType color, int dx, int dy, BoardList& cells) const {
    const std::array corners{Offset(0, dy), Offset(dx, 0), Offset(dx, dy)};
    for (const Board* corner : corners) {
        if (!FindMatches_Color_Check(color, corner)) return false;
    }
    // Written once all three corners fit, so a square that fits in part leaves nothing behind.
    cells.assign(corners.begin(), corners.end());
    return true;
}

bool Board::FindMatches_Color_Check(ColorType color, const Board* board) const {
    if (!board || !board->HoldsRestingPiece(color)) return false;
    // Colourless pieces form a square just while IsSpecialItemEx is off.
    return color != ColorType::None || !m_matchMgr->IsSpecialItemEx;
}

bool Board::HoldsRestingPiece(ColorType color) const {
    // Pieces that are bursting or falling are no partners, since they are about to go or not yet
    // in place.
    return m_item && m_item->m_Color == color && !IsItemBrusting && !IsDropAnim && IsNowItemMatch();
}

void Board::FindMatches_X_Recursive(ColorType color, BoardList& list) const {
    Flood(color, SQR_DIR::LEFT, SQR_DIR::RIGHT, list);
}

void Board::FindMatches_Y_Recursive(ColorType color, BoardList& list) const {
    Flood(color, SQR_DIR::TOP, SQR_DIR::BOTTOM, list);
}

// The list doubles as the record of visited cells and is not cleared here. The start is not added
// first but can come in through a neighbour: from B in a row A, B, C of one colour, with an empty
// list, the order is A, B, C.
void Board::Flood(ColorType color, SQR_DIR first, SQR_DIR second, BoardList& list) const {
    for (Board* cell : {Neighbour(first), Neighbour(second)}) {
        if (!cell || !cell->HoldsRestingPiece(color) || Holds(list, cell)) continue;
        list.push_back(cell);
        cell->Flood(color, first, second, list);
    }
}

}  // namespace game
