/*
 * Finds the moves open to the player by trying each one on the real board. FindMoves pairs every
 * movable piece with its four neighbours, TryMove exchanges the two pieces for a moment, and
 * AddMatch collects what then lines up at either end. The pieces are put back before TryMove
 * returns, so the board must be at rest while this runs.
 */
#include "match/Move.h"

#include "match/MatchManager.h"
#include "match/MatchRule.h"
#include "match/Sides.h"

namespace game {
namespace {

/// Adds what the piece that now stands in the cell lines up.
void AddMatch(Move& move, Board& cell) {
    // After a drag the cell left behind may hold no piece, so IsNowItemMatch has to be asked
    // before the colour is read.
    if (!cell.IsNowItemMatch() || cell.m_item->m_Color == ColorType::None) return;
    BoardList row, column, square;
    const MatchShape shape{cell, cell.FindMatchesHorizontal(row), cell.FindMatchesVertical(column),
                           cell.FindMatches2X2(square)};
    // The table is searched from its end, in the same order as the passes of
    // MatchingStep::CheckMatchCondition, so both settle on the same rule for a shape.
    const auto rule = std::find_if(kMatchRules.rbegin(), kMatchRules.rend(),
                                   [&shape](const MatchRule& candidate) { return candidate.holds(shape); });
    if (rule == kMatchRules.rend()) return;

    // The square joins the group only under the Butterfly rule; otherwise its extra cells would be
    // reported as matched although they stay out of the group.
    if (rule->earned != ItemType::Butterfly) square.clear();
    move.earned = std::max(move.earned, rule->earned);
    move.matched.push_back(&cell);
    for (const BoardList* part : {&row, &column, &square}) {
        for (Board* other : *part) {
            if (std::ranges::count(move.matched, other) == 0) move.matched.push_back(other);
        }
    }
}

/// A swap, or a drag when `to` is empty.
std::optional<Move> TryMove(const MatchManager& match, Board& from, Board& to) {
    if (MatchManager::IsPossibleCombin(&from, &to)) return Move{Move::Kind::Combination, &from, &to};

    const bool fires = match.FiresWhenMoved(*from.m_item) || (to.m_item && match.FiresWhenMoved(*to.m_item));
    Move move{fires ? Move::Kind::Special : Move::Kind::Match, &from, &to};
    // Exchanging two pieces of one colour lines up nothing new, so such a swap is a move only if
    // it fires.
    if (!to.m_item || to.m_item->m_Color != from.m_item->m_Color) {
        std::swap(from.m_item, to.m_item);
        AddMatch(move, to);
        AddMatch(move, from);
        // Undoes the exchange above; nothing may return between the two.
        std::swap(from.m_item, to.m_item);
    }
    return fires || !move.matched.empty() ? std::optional(std::move(move)) : std::nullopt;
}

}  // namespace

std::vector<Move> FindMoves(const MatchManager& match) {
    std::vector<Move> moves;
    for (Board* from : match.m_ListBoard) {
        if (!from->IsNowItemSwitch()) continue;
        if (match.FiresWhenMoved(*from->m_item)) moves.push_back({Move::Kind::Special, from});

        for (const SQR_DIR side : kSides) {
            Board* to = from->Neighbour(side);
            if (!to) continue;
            // Cells 4 and 5 see each other, but only 4 offers the swap, so each pair is listed
            // once.
            const bool isSwap = to->IsNowItemSwitch() && to->Index() > from->Index();
            const bool isDrag = match.IsSpecialItemEx && to->IsNowItemEmpty() && to->IsPanelItemSwitch();
            if (!isSwap && !isDrag) continue;
            if (std::optional<Move> move = TryMove(match, *from, *to)) moves.push_back(std::move(*move));
        }
    }
    return moves;
}

}  // namespace game
