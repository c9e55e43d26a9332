#pragma once

#include "board/panels/blockers/LayeredPanel.h"

namespace game {

/// Ice over a piece, which cannot move but still matches. Each such match cracks one layer.
class IceCagePanel final : public LayeredPanel {
public:
    IceCagePanel();
};

}  // namespace game
