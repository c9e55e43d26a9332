/*
 * Looks cells up by comparing coordinates from the start of the list, so rows need not begin at 0,
 * but each lookup takes longer as the grid grows.
 */
#include "abilities/outline/MeshInfo.h"

#include <algorithm>

namespace game {
namespace {

auto IsAt(int x, int y) {
    return [x, y](const MeshInfo& cell) { return cell.x == x && cell.y == y; };
}

}  // namespace

MeshInfo* ListMeshInfo::At(int x, int y) {
    const auto cell = std::ranges::find_if(*this, IsAt(x, y));
    return cell == end() ? nullptr : &*cell;
}

int ListMeshInfo::LabelAt(int x, int y) const {
    const auto cell = std::ranges::find_if(*this, IsAt(x, y));
    return cell == end() ? 0 : cell->Label;
}

}  // namespace game
