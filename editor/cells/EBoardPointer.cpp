/*
 * Turns pointer events into edits of the cell. A press starts a stroke, entering further cells
 * with the button down continues it, and a release finishes it by building a belt from the path.
 * The button state, the starting point and the path are shared by the scene's cells, so the cell
 * that gets the release need not be the one that was pressed. The wheel works apart from strokes,
 * on warp numbers and open belt ends.
 */
#include "core/util/Extensions.h"
#include "editor/EditorManager.h"
#include "editor/cells/EBoard.h"
#include "editor/palette/CompManager.h"

namespace game {

void EBoard::OnPointerEnter(const PointerEvent&) {
    MouseOver = true;
    m_hoverFrame->SetActive(true);
    if (*isDown) Stroke();
}

void EBoard::OnPointerExit(const PointerEvent&) {
    MouseOver = false;
    m_hoverFrame->SetActive(false);
}

// A touchpad turns the wheel by fractions.
void EBoard::OnPointerWheel(float notches) {
    // Whole notches are spent one at a time and the rest is kept: 0.4 and then 0.7 make one turn
    // and leave 0.1, while -2.5 makes two turns down and leaves -0.5.
    for (AxiScrollWheel += notches; std::abs(AxiScrollWheel) >= 1; AxiScrollWheel -= glm::sign(AxiScrollWheel)) {
        TurnWheel(AxiScrollWheel > 0);
    }
}

void EBoard::Press(bool left, const PointerEvent& event) {
    *isDown = true;
    *isLeftDown = left;
    *stratPos = event.screen;
    // The other button may be in the middle of a drag, whose cells this one is about to change.
    ListEboard_Clear();
    Stroke();
}

void EBoard::Release(const PointerEvent& event) {
    *isDown = false;
    // Has to read the path before it is cleared. After a right press the path is empty, since
    // erasing adds no cells, and nothing happens.
    ConveyerBeltSetting(event.screen);
    ListEboard_Clear();
}

void EBoard::Stroke() {
    // Paint and Erase use the selection without testing it, so they depend on this check.
    if (!Edit_Mgr->SelectComp()) return;
    if (!*isLeftDown) return Erase();
    ListEboard_Add();
    Paint();
}

void EBoard::Paint() {
    const Comp* brush = Edit_Mgr->SelectComp();
    switch (brush->m_CompType) {
        case CompType::Item: return SetItem(dynamic_cast<const ItemComp*>(brush), true);
        case CompType::Panel: return SetPanel_Click(dynamic_cast<const PanelComp*>(brush));
        case CompType::Drop: return SetDropDir(dynamic_cast<const DropComp*>(brush), true);
        case CompType::Etc: return SetEtc(dynamic_cast<const EtcComp*>(brush));
    }
}

void EBoard::Erase() {
    const Comp* brush = Edit_Mgr->SelectComp();
    switch (brush->m_CompType) {
        case CompType::Item: return DeleteItem(dynamic_cast<const ItemComp*>(brush));
        case CompType::Panel: return DeletePanel(dynamic_cast<const PanelComp*>(brush));
        case CompType::Drop: return DeleteDropDir(dynamic_cast<const DropComp*>(brush));
        case CompType::Etc: return DeleteEtc(dynamic_cast<const EtcComp*>(brush));
    }
}

void EBoard::TurnWheel(bool up) {
    if (EditorManager::isControl()) {
        if (!HoldsWarp()) return;
        PanelT_Value = std::max(0, PanelT_Value + (up ? 1 : -1));
        Redraw();
        SaveCopyData();
    } else if (HoldsBelt() && m_ConveyerBeltInfo.Type != ConveyerBeltType::Mid) {
        ConveyerBeltInfo& belt = m_ConveyerBeltInfo;
        // A start turns its way in and an end its way out; the other side is fixed by the
        // neighbour in the belt.
        ConveyerBeltDir& openEnd = belt.Type == ConveyerBeltType::Start ? belt.Dir_In : belt.Dir_Out;
        openEnd = up ? Extensions::Before(openEnd) : Extensions::Next(openEnd);
        // Turning an end to face its partner may close the loop. Both ends are then Mid, and the
        // wheel no longer turns them.
        ConveyerBeltUpdate(true);
    }
}

}  // namespace game
