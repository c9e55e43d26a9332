/*
 * Prepares the goals when a stage is set. MissionSetting first stores the stage, which the later
 * calls read, then adds a missing stele goal and replaces the counts that can be worked out from
 * the board. Only after that does it copy the goals into the food, match and display lists. The
 * stage itself is changed on the way, and it must outlive its use here because only its address is
 * kept.
 */
#include "board/PanelManager.h"
#include "match/MissionManager.h"
#include "screens/hud/UI_ThreeMatch.h"

namespace game {
namespace {

/// Adds up `worth(layer, cell index)` over the layers of one kind.
template <class Worth>
int SumOver(const Stage& stage, PanelType type, Worth worth) {
    int sum = 0;
    for (int index = 0; index < MatchDefine::CellCount; ++index) {
        for (const PanelData& layer : stage.panels[index].listinfo) {
            if (layer.paneltype == type) sum += worth(layer, index);
        }
    }
    return sum;
}

int HitPoints(const Stage& stage, PanelType type) {
    // Negative defence counts as nothing, so layers of 3, -1 and 2 add up to 5.
    return SumOver(stage, type, [](const PanelData& layer, int) { return std::max(0, layer.defence); });
}

int CountSteles(const Stage& stage) {
    // A layer counts only in the cell whose index it holds, so a stele spread over several cells
    // counts once: layers in cells 10 and 11 that both hold 10 give 1.
    return SumOver(stage, PanelType::Stele, [](const PanelData& layer, int index) { return layer.value == index; });
}

/// Whether jam can come to lie here, once whatever can be broken is gone.
bool LetsJamIn(const PanelData& layer) {
    // One such layer rules out the whole cell, so cells that already have jam are not part of the
    // goal.
    if (layer.paneltype == PanelType::Default_Empty || layer.paneltype == PanelType::Jam) return false;
    const PanelTraits& traits = *PanelManager::GetPanelInfo(layer.paneltype);
    return !traits.IsFixed() && !traits.IsNeverMission();
}

int CountJamCells(const Stage& stage) {
    return static_cast<int>(std::ranges::count_if(stage.panels, [](const Pannels& cell) {
        // all_of is true for an empty list, so a cell without layers has to be excluded
        // separately.
        return !cell.listinfo.empty() && std::ranges::all_of(cell.listinfo, LetsJamIn);
    }));
}

std::optional<int> CountBlockers(const Stage& stage, MissionKind kind) {
    switch (kind) {
        case MissionKind::Bread: return HitPoints(stage, PanelType::Bread_Block);
        case MissionKind::LollyCage: return HitPoints(stage, PanelType::Lolly_Cage);
        case MissionKind::IceCage: return HitPoints(stage, PanelType::Ice_Cage);
        case MissionKind::Bottle: return HitPoints(stage, PanelType::Bottle_Cage);
        case MissionKind::S_Tree: return HitPoints(stage, PanelType::S_Tree);
        // Crackers count by layer, whatever their defence.
        case MissionKind::Cracker: return SumOver(stage, PanelType::Cracker, [](const PanelData&, int) { return 1; });
        // No value is not the same as 0: it keeps the count that the goal came with, while 0 would
        // overwrite it.
        default: return std::nullopt;
    }
}

/// None for a goal whose count the stage's author chooses.
std::optional<int> CountOnBoard(const Stage& stage, const MissionInfo& goal) {
    switch (goal.type) {
        case MissionType::OrderN: return CountBlockers(stage, goal.kind);
        case MissionType::OrderS:
            if (goal.kind != MissionKind::TimeBomb) return std::nullopt;
            return static_cast<int>(std::ranges::count(stage.items, ItemType::TimeBomb));
        case MissionType::Wafer: return HitPoints(stage, PanelType::Wafer_floor);
        case MissionType::IceCream: return HitPoints(stage, PanelType::IceCream_Block);
        case MissionType::Jam: return CountJamCells(stage);
        default: return std::nullopt;
    }
}

void AddSteleGoal(Stage& stage) {
    // The goal is inserted into the stage itself, so this test also prevents a second one when the
    // same stage is set again.
    if (std::ranges::count(stage.missionInfo, MissionType::Stele, &MissionInfo::type) > 0) return;
    if (const int steles = CountSteles(stage); steles > 0) {
        stage.missionInfo.insert(stage.missionInfo.begin(), {MissionType::Stele, MissionKind::Stele, steles});
    }
}

}  // namespace

void MissionManager::MissionSetting(Stage& stage) {
    m_stage = &stage;
    IsTimeBombOver = false;
    TimeBombOver = nullptr;
    m_FailType = FailType::None;
    MoveLimitInit(false);
    MatchUI->ScoreUIInit();

    AddSteleGoal(stage);
    for (MissionInfo& goal : stage.missionInfo) {
        if (!IsCredited(goal.type)) continue;
        goal.count = CountOnBoard(stage, goal).value_or(goal.count);
        if (goal.type == MissionType::Jam) Jam_RemainCnt = goal.count;
    }
    // This copies the food goals, so it has to follow the loop above that settles their counts.
    FoodSetting();

    List_MsInfo_PC = stage.missionInfo;
    // The cut drops goals from the end; the stele goal was inserted at the front, so it is the
    // last to go.
    if (std::ssize(List_MsInfo_PC) > MaxMissionCount) List_MsInfo_PC.resize(MaxMissionCount);
    List_MsInfo_UI = List_MsInfo_PC;
    MatchUI->MissionInit(List_MsInfo_UI);
    SequenceInit();
}

}  // namespace game
