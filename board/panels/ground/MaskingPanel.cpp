/*
 * Finds an optional mask when the panel is created and fits it to the cell at each Init; without a
 * mask, only the base's work is done.
 */
#include "board/panels/ground/MaskingPanel.h"

#include "board/CellMask.h"
#include "screens/widgets/UIMask.h"

namespace game {

void MaskingPanel::OnCreate() {
    Panel::OnCreate();
    m_Mask = node().GetInChildren<UIMask>();
}

void MaskingPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    if (m_Mask) CoverCell(*m_Mask);
}

}  // namespace game
