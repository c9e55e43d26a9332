#pragma once

#include "core/Enums.h"
#include "core/Prelude.h"

namespace game {

class Board;
class Item;

/// A piece's fall. The record carries speed from cell to cell, so that a long fall is one smooth motion, and is reset
/// when the piece comes to rest. Speeds are in world units a second and grow by a fixed amount each frame.
class ItemDrop {
public:
    float C_Speed = 0;  ///< Of a piece that was fed in.
    float E_Speed = 0;  ///< Of a piece that was on the board already.
    float Accel = 0;
    bool CreateDrop = false;     ///< The piece was fed in and has not rested yet.
    bool FirstBoardDrop = true;  ///< It is still in the first cell of its fall, where it gathers speed fastest.

    void Init();
    void Copy(const ItemDrop& ida) { *this = ida; }

    /// To be hosted by the piece. `bd` is the cell at `des`, or null when the piece is leaving the board.
    Routine Co_ItemDrop(Item* item, Vec3 des, bool create, bool side, Board* bd, Action onComplete, DROP_DIR drop_Dir);

private:
    float Accelerate(bool side);
    void Land(Item& item, const Board* bd, DROP_DIR drop_Dir);
};

}  // namespace game
