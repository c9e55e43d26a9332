/*
 * Turns presses into swaps, clicks, item uses or targets for a throw, as `m_TouchState` decides.
 * When switching, a press is kept in `touch_A`; entering a neighbouring piece or empty cell makes
 * it a swipe, and a release on the same piece makes it a click. The gesture lives in static fields
 * of `Item`, because the piece that gets the enter or release need not be the one that was
 * pressed. `HeldPiece` gives null once a swipe has begun, so one press yields at most one swap.
 */
#include "board/Board.h"
#include "board/pieces/Item.h"
#include "board/pieces/objective/JellyMon.h"
#include "engine/input/Input.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/tutorial/TutorialManager.h"

namespace game {
namespace {

/// The tutorial lays its own pages over the board, and the player must reach through them.
bool IsPointerOnBoard() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return (tutorial && tutorial->isTutorial) || !Engine::Current().input().IsPointerOverInterface();
}

bool AcceptsTouch(const MatchManager& match) {
    if (match.m_MatchState != MatchState::Playing || !IsPointerOnBoard()) return false;
    // Without `DoSwitchInMatching` the board must be waiting; with it, touches are also taken
    // during matching, but not once the goals are met.
    if (!match.DoSwitchInMatching) return match.m_StepType == StepType::Wait;
    return (match.m_StepType == StepType::Wait || match.m_StepType == StepType::Matching) &&
           !MissionManager::Instance()->CheckMissionClear();
}

/// The piece under a press that has not become a swipe yet.
Item* HeldPiece() {
    return *Item::SwitchStart && !*Item::SwitchingTouch ? Item::touch_A->Live() : nullptr;
}

void BeginSwipe(Item* dragged, Item* other) {
    *Item::Swap_A = dragged;
    *Item::Swap_B = other;
    *Item::SwitchingTouch = true;
    *Item::SwitchStart = false;
}

void LetGo() {
    *Item::touch_A = nullptr;
    *Item::touch_B = nullptr;
}

}  // namespace

void Item::OnPointerDown(const PointerEvent&) {
    if (!AcceptsTouch(*m_MatchMgr)) return;
    // Raised before the state is read, so a listener that changes `m_TouchState` alters what this
    // same press does.
    OnClickItem->Raise(this);
    switch (m_MatchMgr->m_TouchState) {
        case TouchState::Switching:
            *touch_A = this;
            *SwitchingTouch = false;
            *SwitchStart = true;
            break;
        case TouchState::CashItemUse: m_UIMgr->CashItemUse(m_Board); break;
        // `Swap_A` only marks where the press began. Entering another piece sets `SwitchingTouch`,
        // and `JellyMonDrop` then refuses the release as a swipe.
        case TouchState::JellyMonDrop:
            *Swap_A = this;
            *SwitchingTouch = false;
            break;
        case TouchState::NotTouch: break;
    }
}

void Item::OnPointerEnter(const PointerEvent&) {
    if (!AcceptsTouch(*m_MatchMgr)) return;
    if (m_MatchMgr->m_TouchState == TouchState::JellyMonDrop && Swap_A->Get() != this) {
        *Swap_B = this;
        *SwitchingTouch = true;
    }

    Item* held = HeldPiece();
    if (m_MatchMgr->m_TouchState != TouchState::Switching || !held || held == this) return;
    if (CheackNeighbor(held)) {
        *touch_B = this;
        // Recorded first, so that the pair and the flags are in place when `Switching` runs.
        BeginSwipe(held, this);
        m_MatchMgr->Switching(held, this);
    }
    // A piece that is no neighbour also ends the press, and the player must press again.
    LetGo();
}

void Item::OnPointerUp(const PointerEvent&) {
    const bool accepted = AcceptsTouch(*m_MatchMgr);
    if (m_MatchMgr->m_TouchState == TouchState::JellyMonDrop) {
        if (accepted) JellyMon::JellyMonDrop(m_Board);
        return;
    }

    if (accepted && m_MatchMgr->m_TouchState == TouchState::Switching && HeldPiece() == this) {
        m_MatchMgr->ClickItem(this);
    }
    // Even a refused release ends the touch, or a mouse that merely hovers would go on to swap the piece.
    LetGo();
    *SwitchingTouch = false;
    *SwitchStart = false;
}

void Item::SwipeInto(Board& cell) {
    MatchManager& match = *MatchManager::Instance();
    Item* held = HeldPiece();
    if (!held || !match.IsSpecialItemEx || !cell.IsItemSwitchPanel()) return;
    // Stricter than `AcceptsTouch`: an empty cell takes a swipe only while the board waits,
    // whatever `DoSwitchInMatching` says.
    if (match.m_MatchState != MatchState::Playing || match.m_StepType != StepType::Wait) return;
    if (match.m_TouchState != TouchState::Switching || !IsPointerOnBoard()) return;
    if (MissionManager::Instance()->CheckMissionClear()) return;

    if (cell.IsBeside(held->m_Board)) {
        // There is no second piece, so `Swap_B` is null and the cell itself goes to `Switching`.
        BeginSwipe(held, nullptr);
        match.Switching(held, &cell);
    }
    LetGo();
}

}  // namespace game
