/*
 * Searches the board for a move worth showing and leaves its cells in hintbds, with the direction
 * handed back beside them. Candidates are tried first against the item and colour that the stage
 * prefers, then against every shape. Each shape search imagines the piece in a neighbouring cell
 * and collects the matching cells around it, after which ConfirmHint adds the piece itself. The
 * searches share hintbds and overwrite it, so a result has to be used before the next search. The
 * focus display runs the same searches, but accepts only moves that use exactly its own pieces.
 */
#include <algorithm>

#include "match/MatchManager.h"
#include "match/Sides.h"

namespace game {
namespace {

void AddOnce(BoardList& cells, Board* cell) {
    if (std::ranges::find(cells, cell) == cells.end()) cells.push_back(cell);
}

/// The runs to both ends of one axis, without the side that the piece comes from.
BoardList RunsAlong(const Board& cell, SQR_DIR end, ColorType color, SQR_DIR exception) {
    BoardList runs;
    for (const SQR_DIR side : {end, Opposite(end)}) {
        // The moving piece still stands on the excluded side during the search. Counting it there
        // would make it match itself, although the swap takes it out of that cell.
        if (side != exception) cell.FindMatches_Dir_Recursive(color, runs, side);
    }
    return runs;
}

}  // namespace

const BoardList& MatchManager::GetHintBoard(SQR_DIR& direction) {
    using enum HintShape;
    hintbds.clear();
    direction = SQR_DIR::NONE;
    const BoardList candidates = HintCandidates();

    for (Board* cell : candidates) {
        const bool hasColor = m_CSD->hintColorType == ColorType::None || m_CSD->hintColorType == cell->m_item->m_Color;
        if (hasColor && FindPreferredHint(cell, direction)) return hintbds;
    }
    for (Board* cell : candidates) {
        FindHint(cell, {Five, Cross, Four, Square, Three}, direction, false);
        // Runs even when a shape was found: a combination with a neighbour replaces that match,
        // and without one the match stays.
        GetHintBoardCombin(cell, direction, false);
        if (!hintbds.empty()) break;
    }
    return hintbds;
}

/// In the order of the search, which stays the same until a move is made.
BoardList MatchManager::HintCandidates() {
    BoardList cells;
    for (Board* cell : m_ListBoard) {
        if (cell->IsNowItemSwitch() && (cell->IsNowItemMatch() || cell->m_item->IsSpecialItem())) cells.push_back(cell);
    }
    if (cells.empty()) return cells;

    const int count = static_cast<int>(cells.size());
    // -1 asks for a new starting point. Any other value is kept, so repeated searches on an
    // unchanged board visit cells and directions in the same order.
    if (m_HintBoard == -1) {
        m_HintBoard = Random::Rules().Range(0, count);
        Random::Rules().Shuffle(m_HintDirList);
    }
    // The number of candidates may have shrunk since the draw, hence the remainder. With five
    // cells and a start of 2, the order becomes 2 3 4 0 1 and, once reversed, 1 0 4 3 2.
    std::rotate(cells.begin(), cells.begin() + m_HintBoard % count, cells.end());
    std::ranges::reverse(cells);
    return cells;
}

bool MatchManager::FindPreferredHint(Board* bd, SQR_DIR& direction) {
    using enum HintShape;
    switch (m_CSD->hintItemType) {
        case ItemType::Normal: return FindHint(bd, {Three}, direction, false);
        case ItemType::Butterfly: return FindHint(bd, {Cross, Four, Square}, direction, false);
        case ItemType::Line_X:
        case ItemType::Line_Y: return FindHint(bd, {Four}, direction, false);
        case ItemType::Line_C: return FindHint(bd, {Cross}, direction, false);
        case ItemType::Rainbow: return FindHint(bd, {Five}, direction, false);
        case ItemType::CondItem_Last: return FindHint(bd, {Combination}, direction, false);
        default: return false;
    }
}

/// The first of the shapes that moving `bd` can make.
bool MatchManager::FindHint(Board* bd, std::initializer_list<HintShape> shapes, SQR_DIR& direction, bool focusItem) {
    for (const HintShape shape : shapes) {
        hintbds.clear();
        direction = SQR_DIR::NONE;
        switch (shape) {
            // The counts leave out the moving piece: four cells in a run and the piece itself make
            // five.
            case HintShape::Five: direction = GetHintBoard(bd, 4, 4, false, focusItem); break;
            // Here the row and the column must both supply two cells, which gives at least five
            // with the moving piece.
            case HintShape::Cross: direction = GetHintBoard(bd, 2, 2, true, focusItem); break;
            case HintShape::Four: direction = GetHintBoard(bd, 3, 3, false, focusItem); break;
            case HintShape::Square: direction = GetHintBoard2x2(bd, focusItem); break;
            case HintShape::Three: direction = GetHintBoard(bd, 2, 2, false, focusItem); break;
            case HintShape::Combination: GetHintBoardCombin(bd, direction, focusItem); break;
        }
        if (!hintbds.empty()) return true;
    }
    return false;
}

/// Completes the cells found with the one to move. A hint that is of no use to the focus is dropped.
bool MatchManager::ConfirmHint(Board* bd, bool focusItem) {
    if (hintbds.empty()) return false;
    // The moving piece goes last, because HintOffer makes the last piece of the list lean.
    AddOnce(hintbds, bd);
    if (focusItem && !CompFocusItem(hintbds)) hintbds.clear();
    return !hintbds.empty();
}

SQR_DIR MatchManager::GetHintBoard(Board* bd, int countX, int countY, bool cheackY, bool focusItem) {
    for (const SQR_DIR dir : m_HintDirList) {
        hintbds = GetPossibleMatch(bd->Neighbour(dir), bd->m_item->m_Color, Opposite(dir), countX, countY, cheackY);
        if (ConfirmHint(bd, focusItem)) return dir;
    }
    return SQR_DIR::NONE;
}

BoardList MatchManager::GetPossibleMatch(const Board* bd, ColorType color, SQR_DIR exception, int countX, int countY,
                                         bool cheackY) {
    if (!bd || !bd->IsNowItemSwitch()) return {};
    BoardList row = RunsAlong(*bd, SQR_DIR::LEFT, color, exception);
    const BoardList column = RunsAlong(*bd, SQR_DIR::TOP, color, exception);
    const bool rowCounts = std::ssize(row) >= countX;
    const bool columnCounts = std::ssize(column) >= countY;
    if (cheackY && !(rowCounts && columnCounts)) return {};

    // A run that is too short must not show up in the hint. With counts of 2, one cell in the row
    // and two in the column, only the column's two are returned.
    if (!rowCounts) row.clear();
    if (columnCounts) row.insert(row.end(), column.begin(), column.end());
    return row;
}

SQR_DIR MatchManager::GetHintBoard2x2(Board* bd, bool focusItem) {
    const ColorType color = bd->m_item->m_Color;
    for (const SQR_DIR dir : m_HintDirList) {
        hintbds.clear();
        const Board* next = bd->Neighbour(dir);
        if (!next || !next->IsNowItemSwitch() || !next->FindMatches2X2(color, Opposite(dir), hintbds)) continue;
        // Cells of the same colour that continue from the target cell join the square's hint. The
        // side leading back to the moving piece is left out.
        GetHintBoard2x2(next, dir, color, hintbds);
        if (ConfirmHint(bd, focusItem)) return dir;
    }
    return SQR_DIR::NONE;
}

void MatchManager::GetHintBoard2x2(const Board* bd, SQR_DIR sqr_dir, ColorType color, BoardList& countedItem) {
    const SQR_DIR across = sqr_dir == SQR_DIR::TOP || sqr_dir == SQR_DIR::BOTTOM ? SQR_DIR::LEFT : SQR_DIR::TOP;
    for (const SQR_DIR side : {across, Opposite(across), sqr_dir}) GetHintBoard(bd, side, color, countedItem);
}

void MatchManager::GetHintBoard(const Board* bd, SQR_DIR sqr_dir, ColorType color, BoardList& countedItem) {
    for (Board* cell = bd->Neighbour(sqr_dir); cell; cell = cell->Neighbour(sqr_dir)) {
        // The first cell that differs ends the run; cells of the colour beyond a gap do not count.
        if (!cell->IsNowItemMatch() || cell->m_item->m_Color != color) break;
        AddOnce(countedItem, cell);
    }
}

void MatchManager::GetHintBoardCombin(Board* bd, SQR_DIR& direction, bool focusItem) {
    const auto tryPartners = [&](auto isPartner) {
        return std::ranges::any_of(m_HintDirList, [&](SQR_DIR dir) {
            if (!isPartner(bd->Neighbour(dir))) return false;
            direction = AddHintBoardCombin(bd, dir, focusItem);
            return ConfirmHint(bd, focusItem);
        });
    };
    const auto combines = [bd](const Board* next) { return IsPossibleCombin(bd, next); };
    const auto fires = [bd](const Board* next) {
        return next && next->IsNowItemSwitch() && (bd->m_item->IsSpecialItem() || next->m_item->IsSpecialItem());
    };

    // A match found by an earlier search is kept here. Moves that merely set off a special piece
    // are considered only when there is nothing better.
    if (tryPartners(combines) || !hintbds.empty() || !IsSpecialItemEx) return;
    if (tryPartners(fires) || !bd->m_item->IsSpecialItem()) return;
    // A special piece with no usable neighbour is shown alone and without a direction, since a tap
    // is enough to fire it.
    hintbds = {bd};
    direction = SQR_DIR::NONE;
    ConfirmHint(bd, focusItem);
}

SQR_DIR MatchManager::AddHintBoardCombin(Board* bd, SQR_DIR dir, bool focusItem) {
    hintbds = {bd->Neighbour(dir), bd};
    // Either piece of the pair may be shown as the one to move; reversing the list and the
    // direction together keeps the last piece pointing at its partner. A focus search takes no
    // such chance, because its caller nudges the piece that it searched from.
    if (focusItem || Random::Rules().CoinFlip()) return dir;
    std::ranges::reverse(hintbds);
    return Opposite(dir);
}

}  // namespace game
