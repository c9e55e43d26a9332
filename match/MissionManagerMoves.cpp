/*
 * Keeps the move counter: it charges moves, adds them one at a time and carries out a continue.
 * ContinueBonus decodes the offer, MoveAddCnt plays an animation whose callback starts
 * Co_AddMoves, and Resume then resets the time bombs and hands over the action that returns the
 * match to play. The count itself lives in the stage's limit_Move; the display is only told about
 * it.
 */
#include "board/pieces/objective/TimeBombItem.h"
#include "core/util/Saturating.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "screens/hud/UI_ThreeMatch.h"

namespace game {
namespace {

constexpr int kWarningMoves = 5;
constexpr float kAddInterval = 0.15f;
/// What a continue gives: this many moves, and as many before any time bomb goes off.
constexpr int kContinueMoves = 5;

}  // namespace

bool MissionManager::HasEndlessMoves() const {
    return Matchmgr->m_StageIndex <= MatchDefine::InfiniteMoveStage;
}

void MissionManager::MoveLimitInit(bool isTutorial) {
    MatchUI->MoveCountSetting(m_stage->limit_Move, !isTutorial && HasEndlessMoves());
}

void MissionManager::MoveLimitApply() {
    int& moves = m_stage->limit_Move;
    if (moves <= 0) return;
    --moves;
    if (HasEndlessMoves()) {
        // From 6 the count drops to 5 and is put straight back to 6, so an endless stage that
        // starts above five stays there.
        if (moves == kWarningMoves) ++moves;
        return;
    }
    MatchUI->MoveCountSetting(moves, false);
    if (moves == kWarningMoves) MatchUI->MoveWarning();
}

void MissionManager::ApplyOfBonusTime(int remainmove) {
    MatchUI->MoveCountSetting(remainmove, false);
}

void MissionManager::MoveAddCnt(MoveAddType type, int add, Action endAction) {
    m_MoveAddtype = type;
    MatchUI->MovePlusAni(add, [this, add, endAction] { StartRoutine(Co_AddMoves(add, endAction)); });
}

Routine MissionManager::Co_AddMoves(int add, Action endAction) {
    for (int added = 0; added < add; ++added) {
        m_stage->limit_Move = SaturatingAdd(m_stage->limit_Move, 1);
        MatchUI->MoveCountSetting(m_stage->limit_Move, HasEndlessMoves());
        co_await Seconds(kAddInterval);
    }
    // Cleared before the callback, so that endAction finds no addition under way. With nothing to
    // add, the loop is skipped and both happen at once.
    m_MoveAddtype = MoveAddType::None;
    CallOnce(endAction);
}

void MissionManager::ContinueBonus(int continueType) {
    if (continueType < 0 || continueType >= 2 * kOffersPerFailType) return;
    // The lower kOffersPerFailType values stand for the one failure and the upper ones for an
    // expired bomb; the remainder is the item count.
    const bool bombExpired = continueType >= kOffersPerFailType;
    const Action resume = [this, bombExpired, continueType] { Resume(bombExpired, continueType % kOffersPerFailType); };

    // After a bomb the moves are only topped up to five: with 2 left it adds 3, while 8 left gives
    // -3 and resumes at once.
    const int add = bombExpired ? kContinueMoves - m_stage->limit_Move : kContinueMoves;
    if (add > 0) {
        MoveAddCnt(MoveAddType::Continue, add, resume);
    } else {
        resume();
    }
}

void MissionManager::Resume(bool bombExpired, int itemCount) {
    IsTimeBombOver = false;
    for (const Board* cell : Matchmgr->m_ListBoard) {
        auto* bomb = dynamic_cast<TimeBombItem*>(cell->m_item);
        if (!bomb) continue;
        const int count = bomb->TimeBombCnt();
        // After an expired bomb every count rises by five, 0 to 5 and 3 to 8. Otherwise five is a
        // floor: 2 becomes 5 and 7 stays.
        bomb->SetTimeBombCnt(bombExpired ? count + kContinueMoves : std::max(count, kContinueMoves));
    }
    const Action play = [this] { Matchmgr->SetMatchState(MatchState::Playing); };
    Matchmgr->StartRoutine(Matchmgr->Continue_BonusItem(itemCount, play));
}

}  // namespace game
