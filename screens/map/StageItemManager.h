#pragma once

#include "core/Prelude.h"

namespace game {

/// The world map's list of stages.
class StageItemManager final : public Component, public SingleInstance<StageItemManager> {
public:
    int NowPlayStage = 0;
    int NowPlayEndStage = 0;
    int CompleteStage = 0;  ///< The highest that has been cleared.
    int LastStage = 300;
    bool IsGameEndAction = false;

    bool isLastStage() const { return CompleteStage == LastStage; }
    bool isNewStage() const { return NowPlayStage == CompleteStage + 1; }

    void Init(bool refresh);
};

}  // namespace game
