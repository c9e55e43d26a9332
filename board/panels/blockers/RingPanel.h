#pragma once

#include "board/panels/Panel.h"

namespace game {

/// Catches a falling piece of its colour and turns it into a line piece.
class RingPanel final : public Panel {
public:
    ColorType m_Color = ColorType::None;
};

}  // namespace game
