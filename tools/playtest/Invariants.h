#pragma once

#include <string>
#include <vector>

#include "engine/base/Handle.h"

namespace game {

class Board;
class Item;

/// The pieces that a stage lays out with a colour of its own. They may stand in a line from the start, as long as
/// none of them has moved, since only pieces that arrive or change are tested for matches.
class LaidOutPieces {
public:
    /// Notes the stage's pieces as they stand now, at its start.
    void Note();
    /// Whether the piece is one of them and still in its cell.
    bool HasStayed(const Item* piece) const;

private:
    struct Placed {
        engine::Handle<Item> piece;
        const Board* cell;
    };
    std::vector<Placed> m_pieces;
};

/// What is wrong with a board that waits for a move. Once it is `calm`, having waited for a few seconds, nothing may
/// be in the air any more, and the pieces outside the cells are looked at too.
std::vector<std::string> FindViolations(bool calm, const LaidOutPieces& laidOut);

}  // namespace game
