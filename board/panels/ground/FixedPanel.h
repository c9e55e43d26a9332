#pragma once

#include "board/panels/InertPanel.h"

namespace game {

/// A block that nothing breaks. Pieces slide round it.
class FixedPanel final : public InertPanel {
public:
    void Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) override;
};

}  // namespace game
