#pragma once

#include <array>
#include <vector>

#include "board/Board.h"

// What all abilities have in common: the ways of hitting a cell, and the numbers that they share.

namespace game {

inline constexpr std::array kStraights{SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT};
inline constexpr std::array kDiagonals{SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMLEFT, SQR_DIR::BOTTOMRIGHT};

inline constexpr float kStraightLaneStep = 0.06f;
inline constexpr float kDiagonalLaneStep = 0.08485281f;  ///< The same speed over the longer way.
inline constexpr float kRingInterval = 0.1f;
inline constexpr float kShakePower = 0.05f;
inline constexpr float kWarningTime = 0.5f;  ///< Of the flash before a big blast.

/// The hit of a lane or a ring. Until `delay` is over the cell is left alone.
inline void Hit(Board& cell, float delay = 0) {
    cell.Brust(true, delay, true, false);
}

/// The hit on a chosen piece, which is claimed at once and bursts after `delay`.
inline void HitTarget(Board& cell, float delay = 0) {
    cell.Brust(false, delay, true, false);
}

/// The hit that scores like a match.
inline void HitForCombo(Board& cell) {
    cell.Brust(false, 0, true, true);
}

/// Hits a cell, and spreads the jam to it if the ability's `source` lies on some.
inline void HitFrom(const Board& source, Board& cell) {
    Hit(cell);
    if (source.IsJamBoard) cell.JamPanelCreate();
}

inline bool Holds(const Board& cell, ItemType kind) {
    return cell.m_item && cell.m_item->m_ItemType == kind;
}

inline ColorType ColorIn(const Board& cell) {
    return cell.m_item ? cell.m_item->m_Color : ColorType::None;
}

/// Whether an ability that goes by colour finds that colour here. Jelly-mons and bottled pieces are beyond its reach.
inline bool ShowsColor(const Board& cell, ColorType color) {
    return cell.m_item && cell.m_item->m_Color == color && !Holds(cell, ItemType::JellyMon) &&
           !cell.GetPanel(PanelType::Bottle_Cage);
}

/// The rims of the squares around a cell, from the innermost.
inline std::vector<BoardList> RingsAround(const Board& centre, int range) {
    std::vector<BoardList> rings;
    for (int radius = 1; radius <= range; ++radius) rings.push_back(centre.GetBoardAround(radius, true));
    return rings;
}

}  // namespace game
