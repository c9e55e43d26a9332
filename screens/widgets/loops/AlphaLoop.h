#pragma once

#include "screens/widgets/loops/TweenLoop.h"

namespace game {

/// Loops the alpha of the graphic on its node.
class AlphaLoop final : public TweenLoop {
public:
    float from = 1;
    float to = 1;

protected:
    void Configure(const Props& props) override;
    Tween MakePass() override;
};

}  // namespace game
