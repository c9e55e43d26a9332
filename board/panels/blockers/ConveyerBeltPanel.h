#pragma once

#include "board/panels/InertPanel.h"
#include "core/stage/ConveyerBeltInfo.h"

namespace game {

/// One cell of a belt that carries its pieces a cell further after every move.
class ConveyerBeltPanel final : public InertPanel {
public:
    ConveyerBeltInfo m_ConveyerBeltInfo;
    Board* m_EndBoard = nullptr;  ///< On a start cell: the end of the same belt.
};

}  // namespace game
