#pragma once

#include <string>
#include <string_view>

#include "core/stage/Stage.h"

namespace game {

/// Turns a stage drawn as a few lines of text into its record; docs/sketches.md gives the notation. Throws, quoting
/// the line, when the text is not a sketch or its stage would not pass `FindStageFault`.
Stage ParseSketch(std::string_view text);

/// A piece as a sketch writes it, such as "R", "bomb" or "bear+G".
std::string SketchOfPiece(ItemType type, ColorType color);

}  // namespace game
