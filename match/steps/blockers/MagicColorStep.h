#pragma once

#include "match/steps/BaseStep.h"

namespace game {

/// Recolours the pieces on magic tiles.
class MagicColorStep final : public BaseStep {
public:
    void Step_Play() override;
};

}  // namespace game
