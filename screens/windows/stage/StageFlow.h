#pragma once

#include <optional>

// What the windows over a stage need to know of it, and their two ways out of it.

namespace game {

bool IsOnBoard();
int StageInPlay();

void ReplayStage();
/// Back to the world map, unless that is where the player is.
void LeaveStage();

/// In coins; none when the price table lacks the row, and then nothing is sold.
std::optional<int> PriceInRow(int row);

}  // namespace game
