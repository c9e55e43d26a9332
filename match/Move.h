#pragma once

#include <vector>

#include "core/Enums.h"

namespace game {

class Board;
class MatchManager;

/// Something that the player could do now, and what can be seen to come of it.
struct Move {
    enum class Kind {
        Match,        ///< A swap or a drag that lines pieces up.
        Special,      ///< A tap or a swap that fires one special piece, and may line pieces up as well.
        Combination,  ///< A swap of two pieces that fire together.
    };

    Kind kind = Kind::Match;
    Board* from = nullptr;
    Board* to = nullptr;               ///< Null for a tap.
    std::vector<Board*> matched;       ///< The cells that match once the pieces have changed places.
    ItemType earned = ItemType::None;  ///< The best special piece that those matches make.
};

/// Every move that the settled board would accept, each swap once. Changes nothing and draws no random number.
std::vector<Move> FindMoves(const MatchManager& match);

}  // namespace game
