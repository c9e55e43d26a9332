#pragma once

#include "match/steps/BaseStep.h"

namespace game {

/// Opens the once-per-move steps, and looks for an expired time bomb.
class TimeBombStep final : public BaseStep {
public:
    void Step_Play() override;
};

}  // namespace game
