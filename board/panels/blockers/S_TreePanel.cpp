/*
 * Breaks like any layered blocker, then puts a randomly drawn piece into its cell. OnLayerLost
 * waits for the last layer, and ItemCreate draws a kind from the stage's row of odds and looks up
 * its piece in kFruits.
 */
#include "board/panels/blockers/S_TreePanel.h"

#include "abilities/effects/EffectManager.h"
#include "board/Board.h"
#include "board/ItemManager.h"

namespace game {

REGISTER_COMPONENT(S_TreePanel);

namespace {

struct Fruit {
    // Kinds that carry no colour say None; the others keep Rnd and get a random one.
    ItemType type;
    ColorType color = ColorType::Rnd;
};

/// In the order of `S_TreeItemType`.
constexpr Fruit kFruits[] = {
    {ItemType::Normal},
    {ItemType::Line_X},
    {ItemType::Line_Y},
    {ItemType::Line_C},
    {ItemType::Bomb},
    {ItemType::Rainbow, ColorType::None},
    {ItemType::Donut, ColorType::None},
    {ItemType::Spiral, ColorType::None},
    {ItemType::JellyBear},
    {ItemType::TimeBomb},
    {ItemType::Mystery},
    {ItemType::Chameleon},
    {ItemType::JellyMon},
    {ItemType::Ghost, ColorType::None},
    {ItemType::Key},
};
// The drawn value is used as an index, so a new kind needs its entry here at the same position.
static_assert(std::size(kFruits) == static_cast<std::size_t>(S_TreeItemType::Last));

}  // namespace

S_TreePanel::S_TreePanel()
    : LayeredPanel({.effect = &EffectManager::S_TreeEffect,
                    .sound = "defense_destroy",
                    .goalKind = MissionKind::S_Tree,
                    .shakes = true}) {}

void S_TreePanel::OnLayerLost() {
    if (Defence == 0) ItemCreate();
}

void S_TreePanel::ItemCreate() {
    const std::optional<S_TreeData>& table = ItemManager::Instance()->m_S_TreeData;
    const S_TreeSettingType row = m_Board->m_stage->S_Tree_SettingType;
    // Without a table or a row for this stage the tree leaves nothing. A negative row becomes a
    // huge unsigned number and is caught too.
    if (!table || static_cast<std::size_t>(row) >= table->List_Prob.size()) return;

    const int roll = Random::Rules().Range(0, table->Total(row));
    const Fruit& fruit = kFruits[static_cast<std::size_t>(table->Pick(row, roll).value_or(S_TreeItemType::Normal))];
    m_Board->GenItem(fruit.type, fruit.color);
    EffectManager::Instance()->BonusItemChangeEffect(m_Board->GetBoardPos());
}

}  // namespace game
