#pragma once

#include <array>

#include "board/CellState.h"

namespace game {

/// Stands for whichever food the goals want next.
inline constexpr ItemType kAnyFood = ItemType::Misson_Food1;

/// A kind of creator panel: the flag it sets on its cell, and what it offers before it falls back on a plain piece.
struct Creator {
    PanelType panel;
    bool CellMarks::*flag;
    ItemType first;
    ItemType second = ItemType::None;
};

inline constexpr std::array<Creator, 9> kCreators{{
    {PanelType::Creator_Food, &CellMarks::IsCreatorFood, kAnyFood},
    {PanelType::Creator_Sprial, &CellMarks::IsCreatorSprial, ItemType::Spiral},
    {PanelType::Creator_TimeBomb, &CellMarks::IsCreatorTimeBomb, ItemType::TimeBomb},
    {PanelType::Creator_Food_Sprial, &CellMarks::IsCreatorFoodSprial, kAnyFood, ItemType::Spiral},
    {PanelType::Creator_Food_TimeBomb, &CellMarks::IsCreatorFoodTimeBomb, kAnyFood, ItemType::TimeBomb},
    {PanelType::Creator_Sprial_TimeBomb, &CellMarks::IsCreatorSprialTimeBomb, ItemType::Spiral, ItemType::TimeBomb},
    {PanelType::Creator_Key, &CellMarks::IsCreatorKey, ItemType::Key},
    {PanelType::Creator_Key_Food, &CellMarks::IsCreatorKeyFood, ItemType::Key, kAnyFood},
    {PanelType::Creator_Key_TimeBomb, &CellMarks::IsCreatorKeyTimeBomb, ItemType::Key, ItemType::TimeBomb},
}};

}  // namespace game
