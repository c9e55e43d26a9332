#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"

// What a player can tell by looking at the running game.

namespace game {

bool IsOnBoardScreen();
/// The board is at rest and would take a move, if no window covered it.
bool IsBoardWaiting();
bool IsWaitingForPlayer();

/// The names of the open windows, the topmost last.
std::vector<std::string> OpenWindowNames();
/// What the topmost window or sheet says, its labels joined by " / "; empty when none is open.
std::string ShownWords();
/// The names of the buttons that a press would reach.
std::vector<std::string> PressableButtons();
/// A point of the screen at which a press reaches that button. Throws when it is absent, disabled or covered.
Vec2 PressPointOf(std::string_view button);

/// All of it as one line of JSON.
std::string StateLine(bool withCells = true);
/// The pieces in the notation of a sketch, a line to a row, without the holes to the right and below.
std::string BoardText();

}  // namespace game
