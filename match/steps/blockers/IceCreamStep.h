#pragma once

#include "match/steps/BaseStep.h"

namespace game {

/// Lets ice cream grow.
class IceCreamStep final : public BaseStep {
public:
    void Step_Play() override;
};

}  // namespace game
