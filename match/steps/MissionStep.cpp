/*
 * Picks the next step by the first test that holds, so pending matches come before the verdict and
 * a clear beats a fail. The fail step is set only from the callback of its animation.
 */
#include "match/steps/MissionStep.h"

#include "match/MatchManager.h"
#include "match/MissionManager.h"

namespace game {

void MissionStep::Step_Play() {
    *isItemStep = false;
    if (std::ranges::any_of(MatchMgr->m_ListBoard, &Board::IsMatchingCheck)) {
        MatchMgr->SetStep(StepType::Matching);
    } else if (MissionMgr->CheckMissionClear()) {
        MatchMgr->SetStep(StepType::Clear);
    } else if (MissionMgr->CheckMissionFail()) {
        MissionMgr->MissionFailAnimation([this] { MatchMgr->SetStep(StepType::Fail); });
    } else {
        MatchMgr->SetStep(StepType::Wait);
    }
}

}  // namespace game
