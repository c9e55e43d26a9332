#pragma once

#include "match/steps/BaseStep.h"

namespace game {

/// The stage is lost, unless the player takes a continue.
class FailStep final : public BaseStep {
public:
    void Step_Play() override;
};

}  // namespace game
