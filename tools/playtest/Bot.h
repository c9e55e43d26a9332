#pragma once

#include <string>

#include "core/Prelude.h"

namespace game {

class Appraiser;
class Board;
class Driver;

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
    bool ThrowJellyMon(const Appraiser& appraiser);
    /// Closes what covers the board, taking what it offers.
    void DismissWindow();
    void Tap(const Board& cell);

    Driver& m_driver;
    Random m_whim;
    std::string m_inputs;
};

}  // namespace game
