#pragma once

#include "board/panels/blockers/LayeredPanel.h"

namespace game {

/// The bonus tree: a block that leaves a piece, drawn from the stage's odds, when it breaks.
class S_TreePanel final : public LayeredPanel {
public:
    S_TreePanel();

    void ItemCreate();

protected:
    void OnLayerLost() override;
};

}  // namespace game
