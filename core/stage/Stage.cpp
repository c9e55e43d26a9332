/*
 * Looks up a cell's panel layer by kind and builds default gravity.
 */
#include "core/stage/Stage.h"

#include <algorithm>

namespace game {

const PanelData* Pannels::Find(PanelType type) const {
    const auto layer = std::ranges::find(listinfo, type, &PanelData::paneltype);
    return layer == listinfo.end() ? nullptr : &*layer;
}

// Call it on an empty `DropDirs`: a second call would double the list, which the stage check
// refuses while gravity is on.
void Stage::CreateGravity() {
    DropDirs.insert(DropDirs.end(), MatchDefine::CellCount, std::vector{DROP_DIR::U});
}

}  // namespace game
