/*
 * Shows the donut's burst effect and sound, reports completion within the same call, and credits
 * the donut goal at most once in the piece's life.
 */
#include "board/pieces/objective/DonutItem.h"

#include "abilities/effects/EffectManager.h"
#include "board/Board.h"
#include "core/sound/SoundManager.h"
#include "match/MissionManager.h"

namespace game {

REGISTER_COMPONENT(DonutItem);

void DonutItem::Brust(Action complete) {
    m_EffectMgr->DonutEffect(m_Board->GetBoardPos());
    SoundManager::Instance()->PlayEffect("defense_destroy");
    complete();
}

void DonutItem::MissionApply() {
    if (ClaimCredit()) MissionManager::Instance()->MissionApply(node(), MissionType::OrderN, MissionKind::Donut);
}

}  // namespace game
