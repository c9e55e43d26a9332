#pragma once

#include "match/steps/BaseStep.h"

namespace game {

/// The board waits for a move. Meanwhile it shows the focus cells, hints and the gravity arrows.
class WaitStep final : public BaseStep {
public:
    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

private:
    bool focuscheck = true;     ///< The step has yet to be entered in this stage.
    float GravityShowTime = 0;  ///< Seconds since the arrows were shown.
};

}  // namespace game
