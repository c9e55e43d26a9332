#pragma once

#include "core/Enums.h"

namespace game {

/// The layers of an editor cell, bottom first; each holds at most one panel. A stage lists them in this order.
enum class PanelSlot {
    D,   ///< The floor, or a hole.
    B,   ///< A stele.
    F,   ///< A floor that is a goal.
    Un,  ///< A block or a belt.
    Up,  ///< A cage or a creator.
    T,   ///< A mark on the edge.
};

constexpr PanelSlot SlotOf(PanelType type) {
    if (type >= PanelType::Creator_Empty) return PanelSlot::D;
    if (type == PanelType::Stele) return PanelSlot::B;
    if (type >= PanelType::Jam) return PanelSlot::F;
    if (type >= PanelType::Fixed_Block) return PanelSlot::Un;
    return type > PanelType::Warp_In ? PanelSlot::Up : PanelSlot::T;
}

constexpr bool IsWarpKind(PanelType type) {
    return type == PanelType::Warp_In || type == PanelType::Warp_Out;
}

constexpr bool IsCreatorKind(PanelType type) {
    return type <= PanelType::Creator_Food && type >= PanelType::Creator_Key_TimeBomb;
}

constexpr bool IsCakeQuarter(PanelType type) {
    return type >= PanelType::Cake_A && type <= PanelType::Cake_D;
}

constexpr bool IsJewelTreeQuarter(PanelType type) {
    return type >= PanelType::JewelTree_A && type <= PanelType::JewelTree_D;
}

constexpr bool IsQuarter(PanelType type) {
    return IsCakeQuarter(type) || IsJewelTreeQuarter(type);
}

/// A quarter's place in its square, from 0 to 3 in reading order.
constexpr int PlaceOfQuarter(PanelType quarter) {
    const PanelType first = IsCakeQuarter(quarter) ? PanelType::Cake_A : PanelType::JewelTree_A;
    return static_cast<int>(quarter) - static_cast<int>(first);
}

/// The quarter of the same panel at that place.
constexpr PanelType QuarterAt(PanelType quarter, int place) {
    return static_cast<PanelType>(static_cast<int>(quarter) - PlaceOfQuarter(quarter) + place);
}

}  // namespace game
