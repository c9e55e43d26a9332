/*
 * Runs the pause between moves. The first entry in a stage shows the focus cells, the hint and the
 * gravity arrows; later entries only restart the timers. Each frame then offers a hint while the
 * player is idle and, unless gravity is the default, shows the arrows again after more than eight
 * seconds.
 */
#include "match/steps/WaitStep.h"

#include "board/GravityDisplayer.h"
#include "match/MatchManager.h"
#include "screens/tutorial/TutorialManager.h"

namespace game {
namespace {

constexpr float kHintDelay = 3;
constexpr float kArrowInterval = 8;

}  // namespace

void WaitStep::Step_Init() {
    focuscheck = true;
    MatchMgr->HintTimeInit();
    GravityShowTime = 0;
}

void WaitStep::Step_Play() {
    if (MatchMgr->ShufflingCheck()) MatchMgr->SetStep(StepType::Shuffling);

    // Reading the flag also clears it, so this branch runs once for each Step_Init.
    if (std::exchange(focuscheck, false)) {
        MatchMgr->FocusInit();
        MatchMgr->FocusShow();
        MatchMgr->HintInit();
        MatchMgr->ShowGravity();
    } else {
        MatchMgr->HintTimeInit();
        GravityShowTime = 0;
    }
}

void WaitStep::Step_Process() {
    const bool isIdle = !MatchMgr->m_IsFocus && !MatchMgr->isSwitching &&
                        MatchMgr->m_TouchState == TouchState::Switching && !TutorialManager::Instance()->isTutorial;
    if (isIdle) MatchMgr->HintOffer(kHintDelay);

    GravityShowTime += Time::kStep;
    if (GravityShowTime > kArrowInterval && !GravityDisplayer::UseDefaultGravity()) {
        GravityShowTime = 0;
        MatchMgr->ShowGravity();
    }
}

}  // namespace game
