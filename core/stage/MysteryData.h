#pragma once

#include <vector>

#include "core/stage/Stage.h"

namespace game {

/// What a mystery piece can turn into: the columns of its weight table.
enum class MysteryItemType {
    Normal,
    Line,
    Bomb,
    XLine,
    Rainbow,
    Normal_Ice,
    Line_Ice,
    Bomb_Ice,
    XLine_Ice,
    Rainbow_Ice,
    Bread1,
    Bread2,
    Bread3,
    Bread4,
    Bread5,
    IceCream,
    JellyBear,
    Spiral,
    TimeBomb,
    Normal_Lolly,
    Chameleon,
    Butterfly,
    Last,
};

/// The odds of each outcome of a mystery piece, a row for each `MysterySettingType`. A missing row or column counts as
/// zero weights. To draw, pass `Pick` a whole number from [0, `Total`).
struct MysteryData {
    std::vector<std::vector<int>> List_Prob;
    std::vector<int> total;          ///< Each row's sum. Not stored.
    std::vector<int> totalonlyItem;  ///< Each row's sum over the outcomes that are only a piece. Not stored.

    /// Every weight zero.
    MysteryData();

    /// Works out `total` and `totalonlyItem` from `List_Prob`.
    void InitTotal();

    /// `onlyItem` leaves out the outcomes that bring a panel, which a conveyor belt could not carry.
    int Total(MysterySettingType setting, bool onlyItem) const;

    /// The first outcome whose running sum exceeds `roll`; `Normal` when none does.
    MysteryItemType Pick(MysterySettingType setting, bool onlyItem, int roll) const;
};

}  // namespace game
