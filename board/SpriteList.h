#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/Prelude.h"

namespace game {

/// The colours as the names of sprites and skins spell them.
inline constexpr std::array<std::string_view, 6> kColourNames{"red", "yellow", "green", "blue", "purple", "orange"};

/// Reads a template's list of sprite names, if the key is there. A name with "{}" in it stands for six: one for each
/// colour, from "red" to "orange".
void ReadSpriteList(const Props& props, std::string_view key, std::vector<const Sprite*>& sprites);

}  // namespace game
