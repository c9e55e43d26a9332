#include "match/steps/MatchingStep.h"

#include "abilities/AbilityManager.h"
#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/MatchRule.h"
#include "match/MissionManager.h"
#include "screens/hud/UI_ThreeMatch.h"

namespace game {
namespace {

bool AsksForTest(const Board* cell) {
    return cell->IsMatchingCheck && !cell->IsDropAnim && !cell->IsItemBrusting && cell->IsNowItemMatch();
}

}  // namespace

void MatchingStep::Step_Init() {
    *MatchCount = 0;
    *MatchBrust = false;
}

void MatchingStep::Step_Process() {
    if (MatchMgr->SpecialEffect) return;

    CheckFood();
    for (Board* start : MatchMgr->m_ListDropStart) start->GravityDropItemRow();
    if (!MatchMgr->MatchPause) CheckMatchCondition(MatchMgr->m_ListBoard, true);
    CheckRing();
    const bool settled = HasSettled();

    if (std::exchange(*MatchBrust, false)) {
        MatchMgr->ComboPlus(true);
        MissionMgr->SequenceInit();
    }
    if (settled) Leave();
}

bool MatchingStep::HasSettled() const {
    // A shot that is crossing holes keeps no cell busy, yet may still win the stage.
    return std::ranges::all_of(MatchMgr->m_ListBoard, &Board::IsSettled) && !AbilityManager::Instance()->IsSweeping();
}

void MatchingStep::Leave() {
    MatchMgr->ComboText();
    MatchMgr->SetStep(MatchMgr->MatchPause ? StepType::Clear : StepType::TimeBomb);
    for (const Board* cell : MatchMgr->m_ListBoard) {
        if (cell->m_item) cell->m_item->m_WarpPassCount = 0;
    }
    // The first settling is that of the starting board; the second follows the first move.
    if (*MatchCount == 1) UI_ThreeMatch::Instance()->SetAdBtn(true);
    ++*MatchCount;
}

void MatchingStep::CheckMatchCondition(const BoardList& boards, bool bBurst) {
    // Each pass looks again at every cell that still asks: a group fed to jelly-mons recolours them, and a line that
    // they make with their new colour must be found in the same frame, by a later pass or a later cell.
    for (int pass = static_cast<int>(kMatchRules.size()) - 1; pass >= 0; --pass) {
        for (Board* cell : boards) {
            if (AsksForTest(cell) && FindShape(*cell) && SpecailItemCondition(cell, pass)) MarkGroup();
        }
    }

    for (Board* cell : boards) cell->IsMatchingCheck = false;
    if (bBurst) MatchMgr->MatchBrust(boards);
}

/// Fills the three lists. False when all stay empty.
bool MatchingStep::FindShape(const Board& cell) {
    cell.FindMatchesHorizontal(list_x);
    cell.FindMatchesVertical(list_y);
    cell.FindMatches2X2(list_2x2);
    return !list_x.empty() || !list_y.empty() || !list_2x2.empty();
}

/// Applies the rule of one pass to the three lists. When it holds, `list_x` is the group.
bool MatchingStep::SpecailItemCondition(Board* bd, int type) {
    const MatchRule& rule = kMatchRules.at(type);
    if (!rule.holds({*bd, list_x, list_y, list_2x2})) return false;

    if (rule.earned == ItemType::None) {
        bd->m_NextItemType = ItemType::None;
        GatherGroup(bd);
        SetSpecialEffect(nullptr);
        return true;
    }
    if (rule.earned == ItemType::Butterfly) AddToGroup(list_2x2);
    SoundManager::Instance()->PlayEffect(rule.sound);
    SetSpecailItem(bd, rule.earned);
    return true;
}

void MatchingStep::SetSpecailItem(Board* bd, ItemType type) {
    GatherGroup(bd);
    SetSpecialEffect(bd);

    if (bd->IsItemBrust() && !bd->IsItemHaveNextItem()) {
        bd->m_NextItemType = type;
    } else if (const auto other = std::ranges::find_if(list_x, &Board::IsItemBrust); other != list_x.end()) {
        (*other)->m_NextItemType = type;
    }
}

void MatchingStep::GatherGroup(Board* bd) {
    list_x.push_back(bd);
    AddToGroup(list_y);
}

/// A square shares cells with the row and the column through it, and none may count twice.
void MatchingStep::AddToGroup(const BoardList& cells) {
    for (Board* cell : cells) {
        if (std::ranges::count(list_x, cell) == 0) list_x.push_back(cell);
    }
}

void MatchingStep::MarkGroup() {
    const bool spreadsJam = std::ranges::any_of(list_x, &Board::IsJamBoard);
    for (Board* cell : list_x) {
        cell->IsMatchingCheck = false;
        cell->IsMatchBrust = true;
        if (spreadsJam) cell->JamPanelCreate();
    }
    *MatchBrust = true;
}

}  // namespace game
