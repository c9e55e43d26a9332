#pragma once

#include <optional>
#include <string>

#include "core/Enums.h"

namespace game {

struct Stage;

/// Why the board cannot be built from this stage, in words for its author; none when it can. The game indexes a stage
/// that passed without further checks. Whether it can be won is not examined.
std::optional<std::string> FindStageFault(const Stage& stage);

/// The cells that a stele covers, rightwards and down from its anchor.
struct SteleSize {
    int columns = 0;
    int rows = 0;
};

/// Zero by zero for a value that is no shape.
SteleSize SizeOf(SteleType shape);

}  // namespace game
