#pragma once

#include <array>
#include <string_view>

#include "board/Board.h"

namespace game {

/// What lines up with one cell's piece. No list holds the cell itself, and each is empty unless it makes a match.
struct MatchShape {
    const Board& cell;
    const BoardList& row;
    const BoardList& column;
    const BoardList& square;
};

/// A shape that counts as a match, and what it earns.
struct MatchRule {
    bool (*holds)(const MatchShape& shape);
    ItemType earned;
    std::string_view sound;
};

/// From the least to the best. Where several hold, the best one counts.
extern const std::array<MatchRule, 7> kMatchRules;

}  // namespace game
