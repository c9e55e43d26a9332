#pragma once

#include "match/steps/BaseStep.h"

namespace game {

/// Every goal is met. It starts bonus time, whose every cascade then ends here.
class ClearStep final : public BaseStep {
public:
    void Step_Play() override;
};

}  // namespace game
