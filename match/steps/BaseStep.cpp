/*
 * Holds what the steps share: the gate and exit of the blocker steps, and the collecting of food
 * and feeding of rings. The gate lets a blocker step run only while isItemStep is set, and
 * otherwise sends the board on to the mission step. CheckFood and CheckRing touch only pieces at
 * rest, so a piece still falling is left for a later call.
 */
#include "match/steps/BaseStep.h"

#include "board/panels/blockers/RingPanel.h"
#include "board/pieces/objective/FoodItem.h"
#include "board/pieces/objective/JellyBearItem.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/steps/blockers/BearJumpStep.h"

namespace game {
namespace {

constexpr float kFoodMarkHoldTime = 0.2f;

bool HoldsRestingPiece(const Board* cell) {
    return cell && cell->m_item && !cell->IsDropAnim && !cell->IsItemBrusting;
}

void FeedRing(RingPanel* ring) {
    Board* const cell = ring->m_Board;
    for (int side = 0; side < std::ssize(cell->m_PossibleDropDirs); ++side) {
        Board* feeder = cell->Neighbour(cell->m_PossibleDropDirs[side]);
        if (!HoldsRestingPiece(feeder) || !feeder->IsNowItemMatch()) continue;
        if (feeder->m_item->m_ItemType != ItemType::Normal || feeder->m_item->m_Color != ring->m_Color) continue;

        // The chosen side is stored before the burst starts. The return below limits a ring to one
        // piece per call, the first side that fits.
        cell->SeleteDropIndex = side;
        ring->Brust(feeder, [cell, ring](bool, Panel*) {
            cell->IsRingBoard = false;
            std::erase(*Board::ListRingPanel, ring);
        });
        return;
    }
}

}  // namespace

BaseStep::BaseStep() : MatchMgr(MatchManager::Instance()), MissionMgr(MissionManager::Instance()) {}

bool BaseStep::SpecialItmeStep_Before() {
    if (*isItemStep) return false;

    const bool bearsWanted = MissionMgr->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) > 0;
    // Bears are replaced only when none are wanted any more and some are left; the exit then waits
    // for the callback, yet the caller is told to stop either way.
    if (bearsWanted || *JellyBearItem::m_Count <= 0) {
        SpecialItemStep_After();
    } else {
        MatchMgr->GetStep<BearJumpStep>(StepType::BearJump).ReplaceBear([this] { SpecialItemStep_After(); });
    }
    return true;
}

void BaseStep::SpecialItemStep_After() {
    MatchMgr->SetStep(StepType::Mission);
}

void BaseStep::CheckFood() {
    for (Panel* mark : *Board::ListFoodArvPanel) {
        Board* cell = mark->m_Board;
        if (!HoldsRestingPiece(cell) || !dynamic_cast<FoodItem*>(cell->m_item)) continue;
        mark->PlaySpriteAni(kFoodMarkHoldTime);
        cell->Take();
    }
}

void BaseStep::CheckRing() {
    // Backwards, as a ring that is fed leaves the list.
    const std::vector<RingPanel*>& rings = *Board::ListRingPanel;
    // With three rings, removing index 2 leaves 0 and 1 in place. The index is signed, so an empty
    // list starts at -1 and the loop never runs.
    for (auto index = std::ssize(rings) - 1; index >= 0; --index) FeedRing(rings[index]);
}

}  // namespace game
