#pragma once

#include "screens/widgets/loops/TweenLoop.h"

namespace game {

/// Loops the colour of the graphic on its node.
class ColorLoop final : public TweenLoop {
public:
    Color from;
    Color to;

protected:
    void Configure(const Props& props) override;
    Tween MakePass() override;
};

}  // namespace game
