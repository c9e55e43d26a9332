#pragma once

#include "core/save/StageSaveData.h"

namespace game {

/// What the world map knows of one stage. The last two fields are filled in when a button shows it.
struct StageData {
    int stageNum = 0;
    int startCount = 0;   ///< Stars.
    bool isOpen = false;  ///< It has been cleared.

    /// Looked up on each call, since a cloud load replaces the whole saved game.
    const StageSaveData& stageSaveData() const;
};

}  // namespace game
