#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Prelude.h"

namespace game {

class Appraiser;
class Board;
class Driver;
class Item;
class MatchManager;
struct Move;

/// A fair player. It sees only what is on the screen, looks one move ahead, and uses no booster or continue.
class Bot {
public:
    enum class Outcome { Cleared, Failed, NoMoveLeft };

    explicit Bot(Driver& driver);

    /// Makes the best move on a board that waits. False when there is none.
    bool MakeMove();
    /// Plays until the result, continue or game-over window waits.
    Outcome PlayStage();

    /// Its moves so far, as lines of a script.
    const std::string& Inputs() const { return m_inputs; }

private:
    /// Waiting for the board to take moves again, when it has turned away every one.
    static constexpr float kPatienceWhenRefused = 2;
    static constexpr int kMostRefusedRounds = 30;

    bool ThrowJellyMon(const Appraiser& appraiser);
    /// Tried on this board already, and turned away: it came to nothing, nor did a move get spent.
    bool IsRefused(const Move& move) const;
    /// Whether the move made last left the board as it was.
    void NoteWhetherRefused(const MatchManager& match);
    /// Closes what covers the board, taking what it offers.
    void DismissWindow();
    void Tap(const Board& cell);

    Driver& m_driver;
    Random m_whim;
    std::string m_inputs;
    std::vector<std::pair<int, int>> m_refused;  ///< Cell indices of the refused moves; -1 for a tap's partner.
    int m_refusedRounds = 0;                     ///< Waits in a row for a board that took no move.
    std::optional<std::pair<int, int>> m_tried;  ///< The move made last, until the next one is chosen.
    std::vector<const Item*> m_piecesBefore;     ///< The piece in each cell before it.
    int m_movesBefore = 0;
};

}  // namespace game
