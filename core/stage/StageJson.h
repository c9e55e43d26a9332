#pragma once

#include <string>
#include <string_view>

#include "core/stage/MysteryData.h"
#include "core/stage/S_TreeData.h"
#include "core/stage/Stage.h"

// The files of a data set, to and from their text. On reading, absent members keep their defaults, and a text that does
// not fit throws a `std::runtime_error` that names the member. What is written is laid out to be read and compared by
// people: a line for each cell's layers, and for each row of pieces, colours, directions or weights.

namespace game {

/// Whether the stage can be played is for `FindStageFault` to say.
Stage ParseStage(std::string_view text);
/// A stage without gravity is written without `DropDirs` and the row spawn lines.
std::string FormatStage(const Stage& stage);

MysteryData ParseMysteryData(std::string_view text);
std::string FormatMysteryData(const MysteryData& table);

S_TreeData ParseSTreeData(std::string_view text);
std::string FormatSTreeData(const S_TreeData& table);

}  // namespace game
