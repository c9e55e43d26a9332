/*
 * Looks for a bomb whose count has run out, reports it to the mission manager, and goes on to
 * IceCream either way.
 */
#include "match/steps/blockers/TimeBombStep.h"

#include "board/pieces/objective/TimeBombItem.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"

namespace game {

void TimeBombStep::Step_Play() {
    if (SpecialItmeStep_Before()) return;
    if (Item* bomb = FindExpiredBomb()) MissionMgr->SetTimeBombOver(*bomb);
    MatchMgr->SetStep(StepType::IceCream);
}

Item* TimeBombStep::FindExpiredBomb() const {
    if (*TimeBombItem::m_Count <= 0) return nullptr;
    for (const Board* cell : MatchMgr->m_ListBoard) {
        auto* bomb = dynamic_cast<TimeBombItem*>(cell->m_item);
        // The first in board order is enough; further expired bombs are not reported.
        if (bomb && bomb->TimeBombCnt() <= 0) return bomb;
    }
    return nullptr;
}

}  // namespace game
