#pragma once

#include "match/steps/BaseStep.h"

namespace game {

/// Changes the chameleons' colours.
class ChameleonStep final : public BaseStep {
public:
    void Step_Play() override;
};

}  // namespace game
