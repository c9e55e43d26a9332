#pragma once

#include "match/steps/BaseStep.h"

namespace game {

/// Brings new jelly bears in.
class BearSpawnStep final : public BaseStep {
public:
    void Step_Play() override;
};

}  // namespace game
