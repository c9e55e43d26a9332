/*
 * Keeps the table of panel kinds and builds pooled panels from it. The flags of each kind are
 * written as a string of letters, which Traits turns into named booleans, and CreatePanel copies
 * them onto the panel. GetPanelInfo reads the same rows, so a rule can be looked up for a kind
 * that isn't on the board.
 */
#include "board/PanelManager.h"

#include "core/pool/ObjectPool.h"

namespace game {

REGISTER_COMPONENT(PanelManager);

namespace {

/// The flags that are on, by letter: a piece may Exist, Drop, Match, Switch and Burst; the Panel can be hit, eXpires
/// when broken and feels bursts Around it; the cell counts Towards goals.
constexpr PanelTraits Traits(std::string_view on, int score = 0) {
    // Letters are case-sensitive, and one that no field asks for is ignored without an error. The
    // spaces in the strings are therefore mere separators between piece flags and panel flags.
    const auto has = [on](char letter) { return on.find(letter) != std::string_view::npos; };
    return {.DestoryScore = score,
            .ItemExist = has('E'),
            .ItemDrop = has('D'),
            .ItemMatch = has('M'),
            .ItemSwitch = has('S'),
            .ItemBrust = has('B'),
            .PanelBrust = has('P'),
            .PanelDestroy = has('X'),
            .ArountBrust = has('A'),
            .TogetherMission = has('T')};
}

// All five piece flags are on. Without P, X and A the panel itself can't be hit, doesn't expire
// and feels no burst nearby.
constexpr PanelTraits kOpen = Traits("EDMSB T");
constexpr PanelTraits kSolid = Traits("");
// No piece can be in the cell, while the panel takes hits, also from bursts around it, and expires
// for 100.
constexpr PanelTraits kBlock = Traits("PXAT", 100);
// Like a block it takes hits, but without X it doesn't expire, and without T the cell counts
// towards no goal.
constexpr PanelTraits kJewelTree = Traits("PA");

// Several kinds may share one template, as the four jewel trees do, and a name with a slash
// reaches a subfolder. The cages show how the letters combine: Lolly_Cage has E but not D, M, S or
// B, so its piece stays put and can't match, while Ice_Cage adds M and lets its piece match in
// place. Stele, Ring and Bottle_Cage have X without P: they expire, but their hit flag is off.
constexpr PanelObj kPanels[] = {
    {PanelType::Default_Empty, "hole", kSolid},
    {PanelType::Default_Full, "floor", kOpen},
    {PanelType::Creator_Empty, "feeding_hole", kSolid},
    {PanelType::Stele, "stele", Traits("EDMSB XT", 1000)},
    {PanelType::Stele_Hide, "stele_cover", Traits("EDMSB PXT", 100)},
    {PanelType::Wafer_floor, "wafer", Traits("EDMSB PXT", 200)},
    {PanelType::Jam, "jam", kOpen},
    {PanelType::JewelTree_A, "jewel_tree", kJewelTree},
    {PanelType::JewelTree_B, "jewel_tree", kJewelTree},
    {PanelType::JewelTree_C, "jewel_tree", kJewelTree},
    {PanelType::JewelTree_D, "jewel_tree", kJewelTree},
    {PanelType::Ring, "ring", Traits("XT", 200)},
    {PanelType::MagicColor, "magic_color", Traits("EDMSB")},
    {PanelType::S_Tree, "bonus_tree", kBlock},
    {PanelType::Cracker, "cracker", Traits("PXAT", 200)},
    {PanelType::Cake_A, "cake", kBlock},
    {PanelType::Cake_B, "cake_quarter", kBlock},
    {PanelType::Cake_C, "cake_quarter", kBlock},
    {PanelType::Cake_D, "cake_quarter", kBlock},
    {PanelType::ConveyerBelt, "belt", kOpen},
    {PanelType::IceCream_Block, "ice_cream", kBlock},
    {PanelType::IceCream_Creator, "ice_cream_creator", kSolid},
    {PanelType::Bread_Block, "bread", kBlock},
    {PanelType::Fixed_Block, "fixed_block", kSolid},
    {PanelType::Lolly_Cage, "lolly_cage", Traits("E PXAT", 100)},
    {PanelType::Ice_Cage, "ice_cage", Traits("EM PXT", 100)},
    {PanelType::Bottle_Cage, "bottle_cage", Traits("E XT", 200)},
    {PanelType::Creator_Food, "creators/food", kSolid},
    {PanelType::Creator_Sprial, "creators/spiral", kSolid},
    {PanelType::Creator_TimeBomb, "creators/time_bomb", kSolid},
    {PanelType::Creator_Food_Sprial, "creators/food_spiral", kSolid},
    {PanelType::Creator_Food_TimeBomb, "creators/food_time_bomb", kSolid},
    {PanelType::Creator_Sprial_TimeBomb, "creators/spiral_time_bomb", kSolid},
    {PanelType::Creator_Key, "creators/key", kSolid},
    {PanelType::Creator_Key_Food, "creators/key_food", kSolid},
    {PanelType::Creator_Key_TimeBomb, "creators/key_time_bomb", kSolid},
    {PanelType::Warp_In, "warp_in", kOpen},
    {PanelType::Warp_Out, "warp_out", kOpen},
    {PanelType::FoodArrive, "food_mark", kOpen},
    {PanelType::JellyBearStart, "bear_mark", kOpen},
};

// Gives the first row of that kind, or null. Callers must test it before use.
const PanelObj* RowOf(PanelType type) {
    const auto row = std::ranges::find(kPanels, type, &PanelObj::m_PanelType);
    return row == std::end(kPanels) ? nullptr : row;
}

}  // namespace

constinit const std::span<const PanelObj> PanelManager::List_Panel = kPanels;

Panel* PanelManager::CreatePanel(PanelType type, Node& parentBoard) {
    const PanelObj* row = RowOf(type);
    // Leaving here means that an unknown kind loads no template and takes nothing from the pool.
    if (!row) return nullptr;
    const Template& source = Template::Load(std::string("Templates/Panels/").append(row->m_PanelObj));
    Panel* panel = ObjectPool::Instance()->GetObject<Panel>(&source, parentBoard);
    // Written on each creation, since the pool may return a panel that was used before. Only the
    // PanelTraits part is overwritten.
    static_cast<PanelTraits&>(*panel) = row->traits;
    return panel;
}

const PanelTraits* PanelManager::GetPanelInfo(PanelType type) {
    const PanelObj* row = RowOf(type);
    return row ? &row->traits : nullptr;
}

}  // namespace game
