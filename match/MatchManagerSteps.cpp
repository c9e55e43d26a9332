#include "match/MatchManager.h"
#include "match/steps/ClearStep.h"
#include "match/steps/FailStep.h"
#include "match/steps/MatchingStep.h"
#include "match/steps/MissionStep.h"
#include "match/steps/ShufflingStep.h"
#include "match/steps/WaitStep.h"
#include "match/steps/blockers/BearJumpStep.h"
#include "match/steps/blockers/BearSpawnStep.h"
#include "match/steps/blockers/ChameleonStep.h"
#include "match/steps/blockers/ConveyerBeltStep.h"
#include "match/steps/blockers/IceCreamStep.h"
#include "match/steps/blockers/MagicColorStep.h"
#include "match/steps/blockers/TimeBombStep.h"

namespace game {

void MatchManager::BuildSteps() {
    m_DicStep[StepType::Wait] = std::make_unique<WaitStep>();
    m_DicStep[StepType::Shuffling] = std::make_unique<ShufflingStep>();
    m_DicStep[StepType::Matching] = std::make_unique<MatchingStep>();
    m_DicStep[StepType::TimeBomb] = std::make_unique<TimeBombStep>();
    m_DicStep[StepType::IceCream] = std::make_unique<IceCreamStep>();
    m_DicStep[StepType::ConveyerBelt] = std::make_unique<ConveyerBeltStep>();
    m_DicStep[StepType::Chameleon] = std::make_unique<ChameleonStep>();
    m_DicStep[StepType::MagicColor] = std::make_unique<MagicColorStep>();
    m_DicStep[StepType::BearJump] = std::make_unique<BearJumpStep>();
    m_DicStep[StepType::BearSpawn] = std::make_unique<BearSpawnStep>();
    m_DicStep[StepType::Mission] = std::make_unique<MissionStep>();
    m_DicStep[StepType::Clear] = std::make_unique<ClearStep>();
    m_DicStep[StepType::Fail] = std::make_unique<FailStep>();
}

void MatchManager::StepInit() {
    for (const auto& [type, step] : m_DicStep) step->Step_Init();
}

void MatchManager::SetStep(StepType step) {
    m_StepType = step;
    m_Step = m_DicStep.at(step).get();
    m_Step->Step_Play();
}

void MatchManager::SetMatchState(MatchState state) {
    // A board without a move is lost while its briefing is still up, and the briefing's close must not revive it; nor
    // may a briefing that is still closing when the player has left the stage start play on a board that is gone.
    if (state == MatchState::Playing && (IsLostForGood() || !m_gameField->IsActive())) return;

    m_MatchState = state;
    switch (state) {
        case MatchState::PrepareGame: break;
        case MatchState::Playing: SetStep(StepType::Matching); break;
        case MatchState::Shuffling: Shuffling(); break;
        case MatchState::BonusTime: BonusTime(); break;
        case MatchState::GameClear: OnStageCleared(); break;
        case MatchState::GameFail: OnStageFailed(); break;
    }
}

}  // namespace game
