/*
 * Reads which mark the entry stands for, by its name.
 */
#include "editor/palette/EtcComp.h"

namespace game {

REGISTER_COMPONENT(EtcComp);

void EtcComp::Configure(const Props& props) {
    Comp::Configure(props);
    m_EtcType = Named<EtcType>(props["kind"]);
}

}  // namespace game
