#pragma once

#include "core/Prelude.h"

namespace game {

/// Shows the decorations that the player has won for one background.
class BackgroundManager final : public Component {
public:
    static inline PerEngine<bool> isNoti;  ///< A decoration has been won that the map has yet to announce.

    void CheckBackground();
};

}  // namespace game
