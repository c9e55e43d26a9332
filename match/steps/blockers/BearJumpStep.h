#pragma once

#include "match/steps/BaseStep.h"

namespace game {

/// Lets the jelly bears climb.
class BearJumpStep final : public BaseStep {
public:
    void Step_Play() override;
    void ReplaceBear(Action complete = nullptr);
};

}  // namespace game
