#pragma once

#include "board/panels/blockers/LayeredPanel.h"

namespace game {

/// A floor that loses a layer whenever the piece on it bursts.
class WaferPanel final : public LayeredPanel {
public:
    WaferPanel();
};

}  // namespace game
