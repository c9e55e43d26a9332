#pragma once

#include <cstdint>
#include <string>

namespace game {

/// An amount as the player sees it, with its thousands set apart: "12,500".
std::string GroupedNumber(std::int64_t value);

}  // namespace game
