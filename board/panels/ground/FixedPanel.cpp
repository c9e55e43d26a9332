/*
 * Shows the sprite for Defence, read after the base has been initialised.
 */
#include "board/panels/ground/FixedPanel.h"

namespace game {

REGISTER_COMPONENT(FixedPanel);

void FixedPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

}  // namespace game
