/*
 * Counts moves until bears are due, puts them on randomly drawn start marks and waits while they
 * grow. Step_Play goes over the marks up to twice through SpawnOnMarks. A placed bear raises
 * SpwanCnt, the end of its tween lowers it, and Step_Process goes on at 0. Bear_Interval is
 * cleared only by Step_Init or when a spawn is due.
 */
#include "match/steps/blockers/BearSpawnStep.h"

#include "board/pieces/objective/JellyBearItem.h"
#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"

namespace game {

namespace {

constexpr float kMarkHoldTime = 0.2f;
constexpr float kBearGrowTime = 0.5f;

}  // namespace

void BearSpawnStep::Step_Init() {
    SpwanCnt = 0;
    Bear_Interval = 0;
}

void BearSpawnStep::Step_Play() {
    const Stage& stage = *MatchMgr->m_CSD;
    // With an interval of 3, two calls pass and the third spawns. Without room, || stops before
    // the count is raised.
    if (Room() <= 0 || ++Bear_Interval < stage.Bear_Interval) {
        SpecialItemStep_After();
        return;
    }

    // Room() is at least 1 here, as std::clamp requires: its upper bound may not lie below the
    // lower one. A Bear_SpawnCnt of 0 still asks for one bear.
    Bear_Interval = 0;
    // The player's special pieces are taken only when there is no other place.
    const int unplaced = SpawnOnMarks(std::clamp(stage.Bear_SpawnCnt, 1, Room()), false);
    SpawnOnMarks(unplaced, true);
}

void BearSpawnStep::Step_Process() {
    if (SpwanCnt <= 0) SpecialItemStep_After();
}

/// How many more bears may come.
int BearSpawnStep::Room() const {
    const Stage& stage = *MatchMgr->m_CSD;
    if (Board::ListBearStartPanel->empty()) return 0;
    // An open goal does not cap the number: with 1 left to collect, a limit of 3 and no bears on
    // the board, the result is 3.
    if (stage.isBearMission && MissionMgr->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0) return 0;
    return stage.Bear_MaxExist - *JellyBearItem::m_Count;
}

/// Tries the marks in a random order. Returns how many of the bears found no place.
int BearSpawnStep::SpawnOnMarks(int count, bool overSpecials) {
    List_PanelIndex.clear();
    GetStartBoards();
    while (count > 0 && !List_PanelIndex.empty()) {
        const int drawn = Random::Rules().Pick(List_PanelIndex);
        // A mark leaves the list whether or not it gets a bear, so the loop ends after at most one
        // draw for each.
        std::erase(List_PanelIndex, drawn);
        Panel* mark = (*Board::ListBearStartPanel)[drawn];
        const Item& piece = *mark->m_Board->m_item;
        if (piece.m_ItemType == ItemType::JellyBear || (piece.IsSpecialItem() && !overSpecials)) continue;

        mark->m_Board->GenItem(ItemType::JellyBear, Board::TakeSeed().value_or(ColorType::Rnd));
        ++SpwanCnt;
        JellyBearSpawn(mark, [this] { --SpwanCnt; });
        --count;
    }
    return count;
}

void BearSpawnStep::GetStartBoards() {
    const std::vector<Panel*>& marks = *Board::ListBearStartPanel;
    for (int i = 0; i < std::ssize(marks); ++i) {
        if (marks[i]->m_Board->IsItemExist()) List_PanelIndex.push_back(i);
    }
}

void BearSpawnStep::JellyBearSpawn(Panel* panel, Action complete) {
    SoundManager::Instance()->PlayEffect("bear_jump");
    panel->PlaySpriteAni(kMarkHoldTime);

    Board* cell = panel->m_Board;
    Node& bear = cell->m_item->node();
    tween::Kill(bear);
    bear.scale = Vec2(0);
    Sequence(MatchMgr->node())
        .Append(tween::Scale(bear, 1.f, kBearGrowTime).SetEase(Ease::OutBack))
        .OnComplete([cell, complete = std::move(complete)] {
            cell->IsMatchingCheck = true;
            complete();
        });
}

}  // namespace game
