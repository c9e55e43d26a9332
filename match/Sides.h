/*
 * Gives loops over a cell's neighbours their directions, sides and diagonals apart, and finds the
 * side that faces a given one.
 */
#pragma once

#include <array>

#include "core/Enums.h"

namespace game {

inline constexpr std::array kSides{SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT};
inline constexpr std::array kDiagonals{SQR_DIR::TOPRIGHT, SQR_DIR::TOPLEFT, SQR_DIR::BOTTOMLEFT, SQR_DIR::BOTTOMRIGHT};

/// `NONE` for anything but the four sides.
constexpr SQR_DIR Opposite(SQR_DIR side) {
    switch (side) {
        case SQR_DIR::TOP: return SQR_DIR::BOTTOM;
        case SQR_DIR::BOTTOM: return SQR_DIR::TOP;
        case SQR_DIR::LEFT: return SQR_DIR::RIGHT;
        case SQR_DIR::RIGHT: return SQR_DIR::LEFT;
        // Diagonals end up here too, so Opposite is of no use with kDiagonals.
        default: return SQR_DIR::NONE;
    }
}

}  // namespace game
