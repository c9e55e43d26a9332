#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace game {

/// Sprites by name, for the interface.
class AtlasManager final : public Component, public SingleInstance<AtlasManager> {
public:
    /// From the interface atlas, else the board's, else the backdrops; null when none has it.
    const Sprite* GetSprite(std::string_view spriteName) const;
};

}  // namespace game
