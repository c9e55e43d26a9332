#pragma once

#include "board/panels/blockers/LayeredPanel.h"

namespace game {

/// A paving stone that may hide part of a stele. It loses a layer whenever the piece on it bursts.
class SteleHidePanel final : public LayeredPanel {
public:
    SteleHidePanel();

    void CheckSteleClear();

protected:
    void OnLayerLost() override;
};

}  // namespace game
