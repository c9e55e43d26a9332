#pragma once

#include "screens/widgets/loops/TweenLoop.h"

namespace game {

/// Turns its node the whole way from one angle to another, over and over.
class RotateLoop final : public TweenLoop {
public:
    RotateLoop() { m_loopType = LoopType::Restart; }

    float m_from = 0;
    float m_to = 0;
    float m_defult = 0;  ///< The angle that the node had when the loop was last built.

protected:
    void Configure(const Props& props) override;
    Tween MakePass() override;
};

}  // namespace game
