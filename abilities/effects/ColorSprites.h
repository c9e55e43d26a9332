#pragma once

#include <span>

#include "core/Enums.h"
#include "core/MatchDefine.h"
#include "core/Prelude.h"

namespace game {

/// What an effect shows for a colourless piece: any of the six colours.
inline ColorType AnyIfNone(ColorType color) {
    if (color != ColorType::None) return color;
    return static_cast<ColorType>(Random::Looks().Range(0, MatchDefine::MaxColor) + 1);
}

/// From a list that begins with red; null for a colour that it lacks.
inline const Sprite* SpriteOfColor(std::span<const Sprite* const> sprites, ColorType color) {
    const auto index = static_cast<std::size_t>(color) - 1;
    return index < sprites.size() ? sprites[index] : nullptr;
}

}  // namespace game
