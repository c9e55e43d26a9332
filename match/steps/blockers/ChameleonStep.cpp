/*
 * Runs one coroutine for each chameleon on the board and waits for all of them. AnimCnt goes up
 * before a routine starts and down when it ends, and Step_Process moves on to MagicColor at 0.
 */
#include "match/steps/blockers/ChameleonStep.h"

#include "board/pieces/objective/ChameleonItem.h"
#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"

namespace game {

namespace {

constexpr float kHalfChangeTime = 0.5f;

Routine Co_Change(Handle<ChameleonItem> chameleon, Action complete) {
    const auto colorIndex = [&chameleon] { return static_cast<int>(chameleon->m_Color) - 1; };

    chameleon->PlayChange1();
    co_await Seconds(kHalfChangeTime);
    // The piece may vanish during either wait, so it is checked after both; `complete` is called
    // in any case to keep AnimCnt right.
    if (chameleon.Live()) {
        chameleon->SetColorRandomOther();
        // The new colour must be set first, since the index is read from it: colour 3 shows sprite
        // 2 + MaxColor now and sprite 2 at the end.
        chameleon->SetSprite(colorIndex() + MatchDefine::MaxColor);
        chameleon->PlayChange2();
    }
    co_await Seconds(kHalfChangeTime);
    if (chameleon.Live()) {
        chameleon->SetSprite(colorIndex());
        chameleon->m_Board->IsMatchingCheck = true;
    }
    complete();
}

}  // namespace

void ChameleonStep::Step_Play() {
    if (*ChameleonItem::m_Count <= 0) {
        MatchMgr->SetStep(StepType::MagicColor);
        return;
    }

    SoundManager::Instance()->PlayEffect("chameleon_changed");
    for (Board* cell : MatchMgr->m_ListBoard) {
        if (!dynamic_cast<ChameleonItem*>(cell->m_item)) continue;
        ++AnimCnt;
        ChameleonAbility(cell, [this] { --AnimCnt; });
    }
}

void ChameleonStep::Step_Process() {
    if (AnimCnt <= 0) MatchMgr->SetStep(StepType::MagicColor);
}

void ChameleonStep::ChameleonAbility(Board* board, Action complete) {
    MatchMgr->StartRoutine(Co_Change(dynamic_cast<ChameleonItem&>(*board->m_item), std::move(complete)));
}

}  // namespace game
