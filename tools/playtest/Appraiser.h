#pragma once

#include <bitset>

#include "board/Board.h"
#include "core/stage/Stage.h"
#include "match/Move.h"

namespace game {

/// Puts a price on the moves of a waiting board, from what a player can see of it and of the goals. The unit is one
/// ordinary piece cleared for no purpose.
class Appraiser {
public:
    Appraiser();

    float Worth(const Move& move) const;
    /// Of a blast on that cell and the eight around it.
    float WorthOfThrow(Board& target) const;

private:
    using Cells = std::bitset<MatchDefine::CellCount>;

    bool Wants(MissionKind kind) const { return m_wanted[static_cast<std::size_t>(kind)]; }
    float IfWanted(MissionKind kind) const;
    float PieceWorth(const Item& piece) const;
    float PanelWorth(const Panel& panel) const;
    float DirectWorth(const Board& cell) const;
    void PriceFoodLanes();
    void PriceNearness();

    float MatchWorth(const Move& move) const;
    float BlastWorth(Cells cells, Cells spent, bool carriesJam) const;
    float JamWorth(const Cells& cells) const;
    Cells Reach(ItemType special, Board& centre) const;
    Cells CombinedReach(const Item& a, const Item& b, Board& centre) const;
    Cells OfColor(ColorType color) const;
    float ValueInHand(ItemType special) const;
    float CostOfFiring(ItemType special) const;
    float CombinationWorth(const Move& move) const;

    const BoardList& m_cells;
    std::bitset<static_cast<std::size_t>(MissionKind::Stele) + 1> m_wanted;
    PerCell<float> m_direct{};  ///< The worth of a hit on each cell.
    PerCell<float> m_place{};   ///< The part of it that is owed to where the cell lies.
    int m_best = 0;             ///< The cell most worth hitting, for which a butterfly would make.
};

}  // namespace game
