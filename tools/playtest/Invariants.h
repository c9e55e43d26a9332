#pragma once

#include <string>
#include <vector>

namespace game {

/// What is wrong with a board that waits for a move. Once it is `calm`, having waited for a few seconds, nothing may
/// be in the air any more, and the pieces outside the cells are looked at too.
std::vector<std::string> FindViolations(bool calm);

}  // namespace game
