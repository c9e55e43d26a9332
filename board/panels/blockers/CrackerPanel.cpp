/*
 * Breaks a coloured block in a single hit. `Init` settles the colour, and `Brust` compares it with
 * the neighbour's piece and answers false when it refuses.
 */
#include "board/panels/blockers/CrackerPanel.h"

#include "abilities/effects/EffectManager.h"
#include "board/Board.h"
#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"

namespace game {

REGISTER_COMPONENT(CrackerPanel);

void CrackerPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetColorSprite(def);
}

void CrackerPanel::SetColorSprite(int def) {
    m_Color = static_cast<ColorType>(def);
    // The random colour is drawn before the sprite is chosen, so the two agree.
    if (m_Color == ColorType::Rnd) m_Color = MatchManager::Instance()->GetRandomColor();
    SetSprite(static_cast<int>(m_Color));
}

void CrackerPanel::Brust(Board* arroundRoot, HitCallback complete) {
    // No `arroundRoot` means a direct hit, which fits whatever the colour; a neighbour without a
    // piece never fits.
    const bool fits = !arroundRoot || (arroundRoot->m_item && arroundRoot->m_item->m_Color == m_Color);
    const bool taken = fits && !m_Board->GetPanel(PanelType::Bottle_Cage);
    if (taken) {
        Defence = 0;
        // Effects count from 0 and sprites from 1: colour 3 has sprite 3 and effect 2.
        EffectManager::Instance()->CrackerEffect(m_Board->GetBoardPos(), static_cast<int>(m_Color) - 1);
        SoundManager::Instance()->PlayEffect("cracker_destroy");
    }
    complete(taken, this);
}

void CrackerPanel::MissionApply() {
    MissionManager::Instance()->MissionApply(node(), MissionType::OrderN, MissionKind::Cracker);
}

}  // namespace game
