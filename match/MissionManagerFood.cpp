/*
 * Keeps the supply of food pieces in line with the food goals. FoodSetting copies those goals and
 * books the food that the stage starts with. MissionInterval advances the wait, and CreatFoodItem,
 * once IsFoodDue agrees, picks a food that is still wanted and books it through
 * CreatFoodItemApply. Only the copied counts go down; the goals in the stage stay as they are.
 */
#include "board/Board.h"
#include "board/pieces/objective/FoodItem.h"
#include "match/MissionManager.h"

namespace game {
namespace {

bool IsFood(ItemType type) {
    return type >= ItemType::Misson_Food1 && type <= ItemType::Misson_Food6;
}

/// The piece that a goal counts, provided that it is a food goal.
ItemType FoodOf(const MissionInfo& goal) {
    const int number = static_cast<int>(goal.kind) - static_cast<int>(MissionKind::StrawberryCake);
    return static_cast<ItemType>(static_cast<int>(ItemType::Misson_Food1) + number);
}

}  // namespace

void MissionManager::FoodSetting() {
    List_MsInfo_Food.clear();
    if (!m_stage->isFoodMission) return;

    for (const MissionInfo& goal : m_stage->missionInfo) {
        // FoodOf may yield a value outside the six foods, so IsFood must filter it before the goal
        // enters the list.
        if (goal.type == MissionType::Food && IsFood(FoodOf(goal))) List_MsInfo_Food.push_back(goal);
    }
    food_Interval = 0;
    food_SpawnCnt = 0;
    food_Spawn = false;
    for (const ItemType type : m_stage->items) {
        if (IsFood(type)) CreatFoodItemApply(type);
    }
}

void MissionManager::MissionInterval() {
    if (!m_stage->isFoodMission) return;
    if (std::exchange(food_Spawn, false)) {
        food_Interval = 0;
        food_SpawnCnt = 0;
    }
    // The wait stands still while the board holds its maximum. After a spawn the same call resets
    // it to 0 and, given room, raises it to 1, so an interval of 3 is reached two calls later.
    if (*FoodItem::m_Count < m_stage->food_MaxExist) ++food_Interval;
}

bool MissionManager::IsFoodDue(const Board& cell, bool istop) const {
    const Stage& stage = *m_stage;
    const bool isOnSpawnLine = stage.foodSpawnLine[cell.X] && (!stage.isUseGravity || stage.foodSpawnLineY[cell.Y]);
    return stage.isFoodMission && (!istop || isOnSpawnLine) && *FoodItem::m_Count < stage.food_MaxExist &&
           food_Interval >= stage.food_Interval && food_SpawnCnt < stage.food_SpawnCnt;
}

bool MissionManager::CreatFoodItem(Board* bd, bool istop) {
    if (!IsFoodDue(*bd, istop)) return false;
    std::vector<ItemType> wanted;
    for (const MissionInfo& goal : List_MsInfo_Food) {
        if (goal.count > 0) wanted.push_back(FoodOf(goal));
    }
    if (wanted.empty()) return false;

    const ItemType food = Random::Rules().Pick(wanted);
    bd->GenItem(food, ColorType::None, true);
    CreatFoodItemApply(food);
    return true;
}

void MissionManager::CreatFoodItemApply(ItemType food) {
    food_Spawn = true;
    ++food_SpawnCnt;
    // Starting items may outnumber their goal and take its count below zero, which is why
    // CreatFoodItem asks for more than zero.
    const auto goal = std::ranges::find(List_MsInfo_Food, food, FoodOf);
    if (goal != List_MsInfo_Food.end()) --goal->count;
}

}  // namespace game
