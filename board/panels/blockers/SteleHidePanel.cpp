/*
 * Wears down like other layered blockers, without a goal of its own, and on its last layer
 * uncovers the cell and asks the stele there to check whether it is free.
 */
#include "board/panels/blockers/SteleHidePanel.h"

#include "abilities/effects/EffectManager.h"
#include "board/Board.h"

namespace game {

REGISTER_COMPONENT(SteleHidePanel);

SteleHidePanel::SteleHidePanel() : LayeredPanel({.effect = &EffectManager::SteleHideEffect, .sound = "w_crush"}) {}

void SteleHidePanel::OnLayerLost() {
    if (Defence == 0) CheckSteleClear();
}

void SteleHidePanel::CheckSteleClear() {
    m_Board->IsSteleHide = false;
    if (Panel* stele = m_Board->GetPanel(PanelType::Stele)) stele->Brust(nullptr, [](bool, Panel*) {});
}

}  // namespace game
