#pragma once

#include "board/panels/Panel.h"

namespace game {

/// A picture hidden under several cells, which counts once all their covers are gone.
class StelePanel final : public Panel {
public:
    void SetSteleBoards(SteleType type);
};

}  // namespace game
