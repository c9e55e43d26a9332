/*
 * Chooses the cells that flying pieces and ghosts go for. GetFlyTargetBoard gathers candidates in
 * tiers, from the floor goals through the other open goals, keys and breakable panels down to any
 * burstable piece, and picks at random from the first tier that yields a cell. The searches append
 * to a list that the caller passes in and do not remove duplicates, so a cell that is added twice
 * is twice as likely to be picked. GetGhostTargetBoard works apart from the goals and just looks
 * for a free plain piece.
 */
#include "abilities/AbilityManager.h"
#include "abilities/Hits.h"
#include "board/panels/blockers/CakePanel.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"

namespace game {
namespace {

constexpr int kEatenQuarter = -1;
constexpr int kLeastQuarterWorthHitting = 2;

const std::vector<MissionInfo>& Goals() {
    return MissionManager::Instance()->List_MsInfo_PC;
}

// Both ends are included, and the test relies on the order of the MissionKind values. A goal whose
// count has reached 0 is closed.
bool IsOpen(MissionKind first, MissionKind last) {
    return std::ranges::any_of(
        Goals(), [=](const MissionInfo& goal) { return goal.kind >= first && goal.kind <= last && goal.count > 0; });
}

bool IsOpen(MissionKind kind) {
    return IsOpen(kind, kind);
}

bool IsFood(MissionKind kind) {
    return kind >= MissionKind::StrawberryCake && kind <= MissionKind::Hamburger;
}

/// The goals that are served by hitting the floor, or what lies under a food.
bool IsFloorGoal(MissionKind kind) {
    return kind == MissionKind::Stele || kind == MissionKind::Wafer || kind == MissionKind::Jam || IsFood(kind);
}

bool IsFree(const Board& cell) {
    return !cell.IsItemBrusting && !cell.IsPanelBrusting;
}

// If there are panels on the cell, the front one alone decides: it must have PanelBrust set and
// Defence above 0.
bool CanTakeJam(const Board& cell) {
    if (cell.IsPanelNeverMission() || cell.IsJamBoard) return false;
    return cell.m_listPanel.empty() || (cell.m_listPanel.front()->PanelBrust && cell.m_listPanel.front()->Defence > 0);
}

// Tells whether hitting this cell now would serve `goal`. Goals met by pieces need a burstable
// piece, and those met by panels a cell where nothing is bursting; `unmatched` also rules out
// cells that a match has marked.
bool Advances(const Board& cell, MissionKind goal) {
    const auto piece = [&](ItemType kind) { return cell.IsNowItemBrust() && Holds(cell, kind); };
    const auto unmatched = [&](ItemType kind) { return piece(kind) && !cell.IsMatchBrust; };
    const auto panel = [&](PanelType kind) { return IsFree(cell) && cell.GetPanel(kind) != nullptr; };

    if (goal >= MissionKind::Red && goal <= MissionKind::Orange) {
        // The cast needs the colour goals to have the same numbers as the ColorType values.
        return unmatched(ItemType::Normal) && cell.m_item->m_Color == static_cast<ColorType>(goal);
    }
    switch (goal) {
        case MissionKind::Donut: return piece(ItemType::Donut);
        case MissionKind::Spiral: return piece(ItemType::Spiral);
        case MissionKind::Bottle: return unmatched(ItemType::Key);
        case MissionKind::TimeBomb: return unmatched(ItemType::TimeBomb);
        case MissionKind::Bear: return unmatched(ItemType::JellyBear);
        case MissionKind::Bread: return panel(PanelType::Bread_Block);
        case MissionKind::LollyCage: return panel(PanelType::Lolly_Cage);
        case MissionKind::IceCage: return panel(PanelType::Ice_Cage);
        case MissionKind::Cracker: return panel(PanelType::Cracker);
        case MissionKind::S_Tree: return panel(PanelType::S_Tree);
        case MissionKind::IceCream: return panel(PanelType::IceCream_Block);
        case MissionKind::Wafer: return panel(PanelType::Wafer_floor) && cell.IsNowPanelBrustDestroy();
        case MissionKind::Jam: return IsFree(cell) && CanTakeJam(cell);
        case MissionKind::Stele:
            return panel(PanelType::Stele) && panel(PanelType::Stele_Hide) && !cell.GetPanel(PanelType::Ring) &&
                   cell.IsNowPanelBrustDestroy() && !cell.IsMatchBrust;
        default: return false;
    }
}

void AddCellsUnderFood(const Board& cell, BoardList& boards) {
    const ItemType kind = cell.m_item ? cell.m_item->m_ItemType : ItemType::None;
    if (kind < ItemType::Misson_Food1 || kind > ItemType::Misson_Food6) return;
    for (Board* below : cell.DropReference()) {
        if (!below->IsNowBoardBrust() || below->IsMatchBrust) continue;
        // Any quarter of a cake leads through its link to quarter A, and from there to the uneaten
        // quarters of the whole cake.
        if (const auto* quarter = below->GetPanel<CakePanel>(); quarter && quarter->CakePanel_A.Live()) {
            AbilityManager::GetRemainCakeBoard(*quarter->CakePanel_A, boards);
        } else {
            boards.push_back(below);
        }
    }
}

}  // namespace

Board* AbilityManager::GetFlyTargetBoard(bool isJam) const {
    BoardList boards;
    AddFloorTargets(isJam, boards);
    if (boards.empty()) {
        for (const MissionInfo& goal : Goals()) {
            if (goal.count > 0 && !IsFloorGoal(goal.kind)) GetMissionTargetBoards(goal.kind, boards);
        }
    }
    // Keys are worth having even when the bottles that they open are merely in the way.
    if (boards.empty() && std::ranges::count(Goals(), MissionKind::Bottle, &MissionInfo::kind) == 0) {
        GetMissionTargetBoards(MissionKind::Bottle, boards);
    }
    if (boards.empty()) AddBreakablePanels(boards);
    if (boards.empty()) {
        std::ranges::copy_if(m_MatchMgr->m_ListBoard, std::back_inserter(boards), [](const Board* cell) {
            return cell->IsNowItemBrust() && cell->m_item->node().IsActive() && !cell->IsMatchBrust;
        });
    }
    return boards.empty() ? nullptr : Random::Rules().Pick(boards);
}

// The first branch that applies settles it, even if it finds no cell: with Stele open but nothing
// to hit, Wafer is not tried and the caller moves on to its next tier.
void AbilityManager::AddFloorTargets(bool isJam, BoardList& boards) const {
    if (IsOpen(MissionKind::Stele)) {
        GetMissionTargetBoards(MissionKind::Stele, boards);
    } else if (IsOpen(MissionKind::Wafer)) {
        GetMissionTargetBoards(MissionKind::Wafer, boards);
    } else if (isJam) {
        GetMissionTargetBoards(MissionKind::Jam, boards);
    } else if (IsOpen(MissionKind::StrawberryCake, MissionKind::Hamburger)) {
        // Stands for any food, as GetMissionTargetBoards treats them all alike.
        GetMissionTargetBoards(MissionKind::StrawberryCake, boards);
    }
}

void AbilityManager::AddBreakablePanels(BoardList& boards) const {
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        if (cell->IsItemBrusting || !cell->IsNowPanelBrustDestroy()) continue;
        const auto* quarter = cell->GetPanel<CakePanel>();
        if (!quarter) {
            boards.push_back(cell);
        } else if (quarter->m_PanelType == PanelType::Cake_A) {
            // A cake is added through its A quarter alone, so its cells enter the list once and
            // not once per quarter.
            GetRemainCakeBoard(*quarter, boards);
        }
    }
}

void AbilityManager::GetMissionTargetBoards(MissionKind mskind, BoardList& boards) const {
    for (Board* cell : m_MatchMgr->m_ListBoard) {
        if (!IsMissionTargetBoard(*cell)) continue;
        if (IsFood(mskind)) {
            AddCellsUnderFood(*cell, boards);
        } else if (Advances(*cell, mskind)) {
            boards.push_back(cell);
        }
    }
}

void AbilityManager::GetRemainCakeBoard(const CakePanel& cakeA, BoardList& boards) {
    for (Board* cell : cakeA.m_Board->GetBoardAround2X2(0, false)) {
        const auto* quarter = cell->GetPanel<CakePanel>();
        if (quarter && quarter->Defence != kEatenQuarter) boards.push_back(cell);
    }
}

bool AbilityManager::IsMissionTargetBoard(const Board& board) {
    const auto* quarter = board.GetPanel<CakePanel>();
    // A cake quarter with Defence 1 is passed over and one with 2 qualifies, as does a cell
    // without cake, unless a bottle cage is on it.
    return !board.GetPanel(PanelType::Bottle_Cage) && (!quarter || quarter->Defence >= kLeastQuarterWorthHitting);
}

Board* AbilityManager::GetGhostTargetBoard() const {
    // Starts at a random cell and wraps round, so each is tested at most once. Cells after a gap
    // are favoured: if just 3 and 4 out of ten cells fit, nine starts in ten lead to 3.
    const int first = Random::Rules().Range(0, MatchDefine::CellCount);
    for (int i = 0; i < MatchDefine::CellCount; ++i) {
        Board* cell = m_MatchMgr->m_ListBoard[(first + i) % MatchDefine::CellCount];
        if (Holds(*cell, ItemType::Normal) && !cell->IsDropAnim && !cell->IsItemBrusting) return cell;
    }
    return nullptr;
}

}  // namespace game
