#pragma once

#include <string>
#include <string_view>

#include "core/stage/Stage.h"

namespace game {

/// Reads the text of a stage file; absent members keep their defaults. Throws a `std::runtime_error` that names the
/// member which does not fit. Whether the stage can be played is for `FindStageFault` to say.
Stage ParseStage(std::string_view text);

/// The text of a stage file, laid out to be read and compared by people: a line for each cell's layers, and a line for
/// each row of pieces, colours and directions. A stage without gravity has no `DropDirs` and no row spawn lines.
std::string FormatStage(const Stage& stage);

}  // namespace game
