/*
 * Bursts the spiral with an effect and a sound, and reports it to the missions as an order.
 */
#include "board/pieces/objective/SpiralItem.h"

#include "abilities/effects/EffectManager.h"
#include "board/Board.h"
#include "core/sound/SoundManager.h"
#include "match/MissionManager.h"

namespace game {

REGISTER_COMPONENT(SpiralItem);

void SpiralItem::Brust(Action complete) {
    m_EffectMgr->SpiralEffect(m_Board->GetBoardPos());
    SoundManager::Instance()->PlayEffect("spiral_destroy");
    complete();
}

void SpiralItem::MissionApply() {
    // Without a successful claim nothing is reported, which keeps the mission count tied to the
    // claim.
    if (ClaimCredit()) MissionManager::Instance()->MissionApply(node(), MissionType::OrderN, MissionKind::Spiral);
}

}  // namespace game
