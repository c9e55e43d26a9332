/*
 * Passes control along the chain TimeBomb, IceCream, ConveyerBelt, Chameleon, MagicColor,
 * BearJump, BearSpawn without doing the work of these steps. The same methods are defined in the
 * steps' own files, so only one of the two sets can be linked into a program.
 */
#include "match/MatchManager.h"
#include "match/steps/blockers/BearJumpStep.h"
#include "match/steps/blockers/BearSpawnStep.h"
#include "match/steps/blockers/ChameleonStep.h"
#include "match/steps/blockers/ConveyerBeltStep.h"
#include "match/steps/blockers/IceCreamStep.h"
#include "match/steps/blockers/MagicColorStep.h"
#include "match/steps/blockers/TimeBombStep.h"

namespace game {

void TimeBombStep::Step_Play() {
    if (!SpecialItmeStep_Before()) MatchMgr->SetStep(StepType::IceCream);
}
void IceCreamStep::Step_Play() {
    MatchMgr->SetStep(StepType::ConveyerBelt);
}
void ConveyerBeltStep::Step_Play() {
    MatchMgr->SetStep(StepType::Chameleon);
}
void ChameleonStep::Step_Play() {
    MatchMgr->SetStep(StepType::MagicColor);
}
void MagicColorStep::Step_Play() {
    MatchMgr->SetStep(StepType::BearJump);
}
void BearJumpStep::Step_Play() {
    MatchMgr->SetStep(StepType::BearSpawn);
}
// Replaces nothing, but still calls back so that a caller waiting for the end can go on.
void BearJumpStep::ReplaceBear(Action complete) {
    CallOnce(complete);
}
void BearSpawnStep::Step_Play() {
    SpecialItemStep_After();
}

}  // namespace game
