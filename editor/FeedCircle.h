#pragma once

#include <optional>

namespace game {

struct Stage;

/// A cell whose arrows lead back to it, if the stage has one. A piece could fall round such a circle for ever.
std::optional<int> FindFeedCircle(const Stage& stage);

}  // namespace game
