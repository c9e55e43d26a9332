#pragma once

#include "core/Prelude.h"

namespace game {

/// Has the store update the game at once when there is a newer version.
class AppUpdater {
public:
    static AppUpdater* Instance();

    /// Every failure ends it quietly.
    Routine CheckForUpdate();
};

}  // namespace game
