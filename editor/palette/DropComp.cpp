/*
 * Reads which side the entry stands for; an unknown name fails.
 */
#include "editor/palette/DropComp.h"

namespace game {

REGISTER_COMPONENT(DropComp);

void DropComp::Configure(const Props& props) {
    Comp::Configure(props);
    m_DropDir = Named<DROP_DIR>(props["side"]);
}

}  // namespace game
