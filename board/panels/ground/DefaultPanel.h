#pragma once

#include "board/panels/InertPanel.h"

namespace game {

/// The floor tile of a playable cell.
class DefaultPanel final : public InertPanel {
public:
    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
    /// Counts from 0; a negative number lays the tiles out as a chequerboard.
    void SetSprite(int def) override;
};

}  // namespace game
