/*
 * Holds the table of piece kinds and turns a row into a pooled piece. CreateItem and GetItemInfo
 * both go through RowOf, so a kind without a row gives null in both. The counters that Init resets
 * are the ones that the spawn rules read and advance during play.
 */
#include "board/ItemManager.h"

#include "core/pool/ObjectPool.h"
#include "core/stage/DataManager.h"
#include "match/MatchManager.h"

namespace game {

REGISTER_COMPONENT(ItemManager);

namespace {

// The shared sets name only what differs; a field left out keeps its default from ItemTraits.
constexpr ItemTraits kDonutOrSpiral{.DestoryScore = 100, .Match = false, .ArountBrust = true};
constexpr ItemTraits kBonus{.CreateScore = 300, .DestoryScore = 100, .Match = false};
constexpr ItemTraits kFood{.DestoryScore = 2000, .Match = false, .m_Brust = false};

// A lookup takes the first row of its kind, so a second row for the same kind would never be
// reached. Each name must match a template, as "donut" becomes Templates/Pieces/donut.
constexpr ItemObj kPieces[] = {
    {ItemType::Normal, "normal", {.DestoryScore = 60}},
    {ItemType::Butterfly, "butterfly", {.CreateScore = 120, .DestoryScore = 120}},
    {ItemType::Line_X, "line_x", {.CreateScore = 120, .DestoryScore = 120}},
    {ItemType::Line_Y, "line_y", {.CreateScore = 120, .DestoryScore = 120}},
    {ItemType::Line_C, "line_c", {.CreateScore = 200, .DestoryScore = 200}},
    {ItemType::Bomb, "bomb", {.CreateScore = 200, .DestoryScore = 200}},
    {ItemType::Rainbow, "rainbow", {.CreateScore = 400, .DestoryScore = 400, .Match = false}},
    {ItemType::Donut, "donut", kDonutOrSpiral},
    {ItemType::Spiral, "spiral", kDonutOrSpiral},
    {ItemType::JellyBear, "jelly_bear", {.DestoryScore = 500}},
    {ItemType::TimeBomb, "time_bomb", {.DestoryScore = 300}},
    {ItemType::Mystery, "mystery", {.DestoryScore = 100, .HaveNextItem = true}},
    {ItemType::Chameleon, "chameleon", {.DestoryScore = 100}},
    {ItemType::JellyMon, "jelly_mon", {.m_Brust = false}},
    {ItemType::Ghost, "ghost", {.DestoryScore = 400, .Match = false}},
    {ItemType::Key, "key", {.DestoryScore = 100}},
    {ItemType::BonusCross, "bonus_cross", kBonus},
    {ItemType::BonusBomb, "bonus_bomb", kBonus},
    {ItemType::Misson_Food1, "food_1", kFood},
    {ItemType::Misson_Food2, "food_2", kFood},
    {ItemType::Misson_Food3, "food_3", kFood},
    {ItemType::Misson_Food4, "food_4", kFood},
    {ItemType::Misson_Food5, "food_5", kFood},
    {ItemType::Misson_Food6, "food_6", kFood},
};

constexpr std::array<Color, MatchDefine::MaxColor> m_itemColor{
    Color::Rgb(0xff3b55), Color::Rgb(0xffd22e), Color::Rgb(0x5fd435),
    Color::Rgb(0x2fa8ff), Color::Rgb(0xb45cf5), Color::Rgb(0xff9426),
};

// The pointer leads into a constant table, so it stays valid for the whole run.
const ItemObj* RowOf(ItemType type) {
    const auto row = std::ranges::find(kPieces, type, &ItemObj::m_ItemType);
    return row == std::end(kPieces) ? nullptr : row;
}

const Template& TemplateOf(const ItemObj& row) {
    return Template::Load(std::string("Templates/Pieces/").append(row.m_ItemObj));
}

}  // namespace

constinit const std::span<const ItemObj> ItemManager::List_Item = kPieces;

void ItemManager::Configure(const Props& props) {
    props.Read("CreateStartSpeed", CreateStartSpeed);
    props.Read("ExistStartSpeed", ExistStartSpeed);
    props.Read("CreateAccel", CreateAccel);
    props.Read("ExistAccel", ExistAccel);
    props.Read("AccelSpeed", AccelSpeed);
    props.Read("MaxSpeed", MaxSpeed);
    // The names stand in the order of the ItemHardness enumerators; keep the two lists in step.
    props.ReadEnum("Hardness", Hardness, {"HARD", "NORMAL", "SOFT"});
    props.Read("DropMoving", DropMoving);
    props.Read("m_DropMovingCurve", m_DropMovingCurve);
    props.Read("Shadow", Shadow);
}

void ItemManager::Init() {
    TimeBomb_Interval = TimeBomb_SpawnCnt = 0;
    Donut_Interval = Donut_SpawnCnt = 0;
    Spiral_Interval = Spiral_SpawnCnt = 0;

    // The counters above are reset on each call, but the tables load just once for this component.
    // InitTotal follows each load, and is skipped for the tree data when there is none.
    if (std::exchange(m_tablesLoaded, true)) return;
    m_MysteryData = DataManager::LoadMysteryData(0);
    m_MysteryData.InitTotal();
    m_S_TreeData = DataManager::LoadSTreeData(0);
    if (m_S_TreeData) m_S_TreeData->InitTotal();
}

Item* ItemManager::CreateItem(ItemType type) {
    const ItemObj* row = RowOf(type);
    if (!row) return nullptr;
    Item* item = ObjectPool::Instance()->GetObject<Item>(&TemplateOf(*row), *MatchManager::Instance()->m_gameField);
    // A pooled piece may have served before, so its flags and scores are copied from the row on
    // each creation. The cast limits the copy to the ItemTraits part and leaves the rest of the
    // piece alone.
    static_cast<ItemTraits&>(*item) = row->traits;
    return item;
}

const ItemTraits* ItemManager::GetItemInfo(ItemType type) {
    const ItemObj* row = RowOf(type);
    return row ? &row->traits : nullptr;
}

void ItemManager::Init_ObjectPool_Item() {
    // The row is used without a null check, so the table must keep its Normal entry.
    ObjectPool::Instance()->Restore_Obj(&TemplateOf(*RowOf(ItemType::Normal)));
}

Color ItemManager::GetColor(ColorType color) {
    if (color == ColorType::None) return Random::Looks().Pick(m_itemColor);
    // Colour values count from 1 and the table from 0: value 3 reads entry 2, 0x5fd435. A value
    // below 1 wraps to a huge index, so the single upper check sends both ends to white.
    const auto index = static_cast<std::size_t>(color) - 1;
    return index < m_itemColor.size() ? m_itemColor[index] : kWhite;
}

}  // namespace game
