#pragma once

#include "board/panels/InertPanel.h"

namespace game {

/// The mark on the edge of a cell in which jelly bears appear.
class BearStartPanel final : public InertPanel {
public:
    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
};

}  // namespace game
