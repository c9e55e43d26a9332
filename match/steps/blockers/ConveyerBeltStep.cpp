/*
 * Sets up all belts, starts them together, and stops them together once the last has reported its
 * end.
 */
#include "match/steps/blockers/ConveyerBeltStep.h"

#include "board/panels/blockers/ConveyerBeltPanel.h"
#include "match/MatchManager.h"

namespace game {

void ConveyerBeltStep::Step_Play() {
    const std::vector<ConveyerBeltPanel*>& belts = *Board::ListConveyerBeltPanel;
    if (belts.empty()) {
        MatchMgr->SetStep(StepType::Chameleon);
        return;
    }

    for (ConveyerBeltPanel* belt : belts) belt->ConveyerBeltInItSetting();
    // Set in full before the first move starts: assigned later, it would wipe out the report of a
    // belt that finishes at once.
    m_MoveCnt = static_cast<int>(belts.size());
    for (ConveyerBeltPanel* belt : belts) belt->ConveyerBeltMove([this] { --m_MoveCnt; });
}

void ConveyerBeltStep::Step_Process() {
    if (m_MoveCnt > 0) return;
    for (ConveyerBeltPanel* belt : *Board::ListConveyerBeltPanel) belt->ConveyerBeltStop();
    MatchMgr->SetStep(StepType::Chameleon);
}

}  // namespace game
