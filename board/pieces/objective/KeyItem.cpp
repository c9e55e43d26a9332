/*
 * Bursts a key by handing it to every bottle cage listed for the board, and plays its own shine
 * only when that list is empty.
 */
#include "board/pieces/objective/KeyItem.h"

#include "abilities/effects/EffectManager.h"
#include "abilities/effects/ItemEffect.h"
#include "board/Board.h"
#include "board/panels/blockers/BottleCagePanel.h"
#include "core/sound/SoundManager.h"

namespace game {

REGISTER_COMPONENT(KeyItem);

void KeyItem::Brust(Action complete) {
    const std::vector<BottleCagePanel*>& cages = *Board::ListBottlePanel;
    std::for_each(cages.rbegin(), cages.rend(), [this](BottleCagePanel* cage) { cage->BottleBrust(this); });
    // The reference is to the shared list itself, so this test sees it as the calls above left it.
    if (cages.empty() && m_BrustEffect) {
        m_EffectMgr->GetDefaultEffect()->Play(m_Board->GetBoardPos(), ItemEffectType::Shine, m_Color, 1);
    }
    if (m_BrustSound) SoundManager::Instance()->PlayEffect("combo1");
    complete();
}

}  // namespace game
