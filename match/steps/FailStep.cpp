/*
 * Puts the match into the failed state, unless it is already there.
 */
#include "match/steps/FailStep.h"

#include "match/MatchManager.h"

namespace game {

void FailStep::Step_Play() {
    if (MatchMgr->m_MatchState != MatchState::GameFail) MatchMgr->SetMatchState(MatchState::GameFail);
}

}  // namespace game
