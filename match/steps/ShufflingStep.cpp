/*
 * Switches the match to its shuffling state and does nothing else itself.
 */
#include "match/steps/ShufflingStep.h"

#include "match/MatchManager.h"

namespace game {

void ShufflingStep::Step_Play() {
    MatchMgr->SetMatchState(MatchState::Shuffling);
}

}  // namespace game
