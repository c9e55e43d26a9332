#pragma once

#include <vector>

namespace game {

/// A cell's column and row. As a corner, it is the one that the cell shares with the cell at (x + 1, y + 1).
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

/// One cell of the grid on which the outline is worked out.
struct MeshInfo {
    int x = 0;
    int y = 0;
    bool Exist = false;  ///< The cell is one of those being labelled.
    int Label = 0;       ///< Its region; 0 for none.
};

/// That grid, row by row.
struct ListMeshInfo : std::vector<MeshInfo> {
    /// Null outside the grid.
    MeshInfo* At(int x, int y);
    /// 0 outside the grid.
    int LabelAt(int x, int y) const;
};

}  // namespace game
