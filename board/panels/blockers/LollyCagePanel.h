#pragma once

#include "board/panels/blockers/LayeredPanel.h"

namespace game {

/// Candy bars over a piece, which can neither move nor match. Bursts next to the cage break them.
class LollyCagePanel final : public LayeredPanel {
public:
    LollyCagePanel();
};

}  // namespace game
