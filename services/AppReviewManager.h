#pragma once

#include "core/Prelude.h"

namespace game {

/// Shows the store's card on which the player can rate the game.
class AppReviewManager {
public:
    static AppReviewManager* Instance();

    /// Every failure ends it quietly.
    Routine LaunchReviewFlow();
};

}  // namespace game
