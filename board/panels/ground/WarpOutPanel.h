#pragma once

#include "board/panels/ground/WarpPanel.h"

namespace game {

/// Where pieces come out that went into the entrance with the same `Value`.
class WarpOutPanel final : public WarpPanel {
public:
    WarpOutPanel() : WarpPanel(kMaskDepth) {}

private:
    static constexpr float kMaskDepth = -0.01f;
};

}  // namespace game
