#pragma once

#include <optional>
#include <string_view>

#include "core/stage/Stage.h"

namespace game {

/// Adds what one word of a sketch, such as "ice2+bomb", says to the cell at `index`, and to the neighbours that a
/// large panel covers. Throws when a part of it means nothing.
void DrawCell(Stage& stage, int index, std::string_view word);

/// After every cell is drawn: stacks the layers as the editor does, empties the cells that can hold no piece, and
/// joins the belts.
void FinishCells(Stage& stage);

std::optional<ColorType> ColorOfLetter(char letter);

}  // namespace game
