/*
 * Centres the mask on its parent and subtracts the parent's z, so the resulting depth doesn't
 * depend on it.
 */
#include "board/CellMask.h"

#include "core/MatchDefine.h"
#include "screens/widgets/UIMask.h"

namespace game {

void CoverCell(UIMask& mask) {
    Node& node = mask.node();
    node.position = {-MatchDefine::BoardWidth / 2, -MatchDefine::BoardHeight / 2,
                     mask.depth / 2 - node.Parent()->position.z};
}

}  // namespace game
