#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// `total + change`, held between `low` and the largest `int` instead of wrapping: for scores and stored counts, which
/// an extreme stage or a tampered record can bring to the edge of the range.
constexpr int SaturatingAdd(int total, std::int64_t change, int low = std::numeric_limits<int>::min()) {
    return static_cast<int>(std::clamp<std::int64_t>(total + change, low, std::numeric_limits<int>::max()));
}

}  // namespace game
