#pragma once

#include "board/panels/ground/WarpPanel.h"

namespace game {

/// Where pieces vanish, to come out at the exit that has the same `Value`.
class WarpInPanel final : public WarpPanel {
public:
    WarpInPanel() : WarpPanel(kMaskDepth) {}

private:
    static constexpr float kMaskDepth = 0.1f;
};

}  // namespace game
