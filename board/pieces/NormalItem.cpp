/*
 * Bursts a plain piece within the call, and works out its score and its colour's goal.
 */
#include "board/pieces/NormalItem.h"

#include "abilities/effects/EffectManager.h"
#include "board/Board.h"
#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"

namespace game {

REGISTER_COMPONENT(NormalItem);

int NormalItem::GetDestoryScore(bool combo) {
    if (!m_BrustScore) return 0;
    // With a `DestoryScore` of 10 and a `ComboCnt` of 3, a combo burst gives 30.
    return combo ? DestoryScore * m_MatchMgr->ComboCnt : DestoryScore;
}

void NormalItem::Brust(Action complete) {
    if (m_BrustEffect) m_EffectMgr->PieceEffect(m_Board->GetBoardPos(), m_Color);
    if (m_BrustSound) SoundManager::Instance()->PlayEffect("combo1");
    complete();
}

void NormalItem::MissionApply() {
    if (!ClaimCredit() || m_Color < ColorType::RED || m_Color > ColorType::ORANGE) return;
    // The cast needs `MissionKind` to number the colours as `ColorType` does.
    MissionManager::Instance()->MissionApply(node(), MissionType::OrderN, static_cast<MissionKind>(m_Color));
}

}  // namespace game
