/*
 * Tests a MatchShape for each form of match, where every limit is one below the real length
 * because the lists leave out the cell itself: two others make a line of three.
 */
#include "match/MatchRule.h"

namespace game {
namespace {

/// Whether the cell is an end of its run.
bool IsOneSided(const BoardList& run, const Board& cell) {
    // With others at 10 and 11, cell 12 has two before it, the whole run, and is an end; with 10
    // and 12, cell 11 has one before it and is not.
    const auto before =
        std::ranges::count_if(run, [&cell](const Board* other) { return other->Index() < cell.Index(); });
    return before == 0 || before == std::ssize(run);
}

bool IsLine(const MatchShape& shape) {
    return shape.row.size() == 2 || shape.column.size() == 2;
}

bool IsSquare(const MatchShape& shape) {
    return shape.square.size() >= 3;
}

bool IsRowOfFour(const MatchShape& shape) {
    return shape.row.size() >= 3;
}

bool IsColumnOfFour(const MatchShape& shape) {
    return shape.column.size() >= 3;
}

bool IsCrossing(const MatchShape& shape) {
    return shape.row.size() >= 2 && shape.column.size() >= 2;
}

bool IsCorner(const MatchShape& shape) {
    return IsCrossing(shape) && IsOneSided(shape.row, shape.cell) && IsOneSided(shape.column, shape.cell);
}

bool IsFive(const MatchShape& shape) {
    return shape.row.size() >= 4 || shape.column.size() >= 4;
}

}  // namespace

// An L with arms of three passes IsLine, IsCrossing and IsCorner, and the last of these makes it a
// Bomb; a T is no corner and stays Line_C.
const std::array<MatchRule, 7> kMatchRules{{
    {IsLine, ItemType::None, {}},
    {IsSquare, ItemType::Butterfly, "4m"},
    {IsRowOfFour, ItemType::Line_Y, "4m"},
    {IsColumnOfFour, ItemType::Line_X, "4m"},
    {IsCrossing, ItemType::Line_C, "tm"},
    {IsCorner, ItemType::Bomb, "tm"},
    {IsFive, ItemType::Rainbow, "5m"},
}};

}  // namespace game
