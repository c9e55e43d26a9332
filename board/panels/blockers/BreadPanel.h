#pragma once

#include "board/panels/blockers/LayeredPanel.h"

namespace game {

/// A loaf that fills its cell, and is torn away by bursts next to it.
class BreadPanel final : public LayeredPanel {
public:
    BreadPanel();
};

}  // namespace game
