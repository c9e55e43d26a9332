/*
 * Registers a palette component and fills its item kind and colour from template names.
 */
#include "editor/palette/ItemComp.h"

namespace game {

REGISTER_COMPONENT(ItemComp);

void ItemComp::Configure(const Props& props) {
    Comp::Configure(props);
    m_ItemType = Named<ItemType>(props["kind"]);
    m_ColorType = Named<ColorType>(props["color"]);
}

}  // namespace game
