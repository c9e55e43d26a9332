#pragma once

#include <optional>
#include <vector>

#include "core/stage/Stage.h"

namespace game {

/// What a bonus tree can release: the columns of its weight table.
enum class S_TreeItemType {
    Normal,
    Line_X,
    Line_Y,
    Line_C,
    Bomb,
    Rainbow,
    Donut,
    Spiral,
    JellyBear,
    TimeBomb,
    Mystery,
    Chameleon,
    JellyMon,
    Ghost,
    Key,
    Last,
};

/// The odds of each piece that a bonus tree releases, a row for each `S_TreeSettingType`. A missing row or column
/// counts as zero weights. To draw, pass `Pick` a whole number from [0, `Total`).
struct S_TreeData {
    std::vector<std::vector<int>> List_Prob;
    std::vector<int> total;  ///< Each row's sum. Not stored.

    /// Every weight zero.
    S_TreeData();

    /// Works out `total` from `List_Prob`.
    void InitTotal();

    int Total(S_TreeSettingType setting) const;

    /// The first outcome whose running sum exceeds `roll`, if any does.
    std::optional<S_TreeItemType> Pick(S_TreeSettingType setting, int roll) const;
};

}  // namespace game
