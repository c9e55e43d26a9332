#pragma once

#include <string>

#include "engine/base/Random.h"

namespace game {

/// The sketch, on one line, of a valid stage that jumbles every kind of piece, panel, gravity and goal. It is meant
/// to shake out faults, not to be won.
std::string RandomSketch(engine::Random& random);

}  // namespace game
