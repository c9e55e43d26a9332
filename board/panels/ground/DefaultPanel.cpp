/*
 * Picks the floor sprite, either by number or from the cell's position.
 */
#include "board/panels/ground/DefaultPanel.h"

#include "board/Board.h"

namespace game {

REGISTER_COMPONENT(DefaultPanel);

void DefaultPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
}

void DefaultPanel::SetSprite(int def) {
    // At X 2, Y 3 a negative def gives 1, hence sprite 2; a def of 0 gives sprite 1.
    const int index = def < 0 ? (m_Board->X + m_Board->Y) % 2 : def;
    Panel::SetSprite(index + 1);
}

}  // namespace game
