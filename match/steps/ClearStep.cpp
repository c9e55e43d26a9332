/*
 * Moves a match that is being played into bonus time; in any other state it does nothing.
 */
#include "match/steps/ClearStep.h"

#include "match/MatchManager.h"

namespace game {

void ClearStep::Step_Play() {
    if (MatchMgr->m_MatchState != MatchState::Playing) return;
    MatchMgr->SetBonusTimeRandomColor();
    MatchMgr->SetMatchState(MatchState::BonusTime);
}

}  // namespace game
