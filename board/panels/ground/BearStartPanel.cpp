/*
 * Shows the sprite that the stage's def value picks, and leaves the rest to its base.
 */
#include "board/panels/ground/BearStartPanel.h"

namespace game {

REGISTER_COMPONENT(BearStartPanel);

void BearStartPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
}

}  // namespace game
