#pragma once

#include "match/steps/BaseStep.h"

namespace game {

/// Decides what follows a settled board: another match test, the clear, the fail, or the next move.
class MissionStep final : public BaseStep {
public:
    void Step_Play() override;
};

}  // namespace game
