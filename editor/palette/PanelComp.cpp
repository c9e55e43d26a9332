/*
 * Registers a palette component that takes its panel kind, sort, defence and value from a template
 * and shows the kind's name as text.
 */
#include "editor/palette/PanelComp.h"

#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(PanelComp);

void PanelComp::Init() {
    Comp::Init();
    if (const Node* label = node().FindChild("Text")) label->Require<Text>().SetText(EnumName(m_PanelType));
}

void PanelComp::Configure(const Props& props) {
    Comp::Configure(props);
    m_PanelType = Named<PanelType>(props["kind"]);
    // Optional: without `sort` the default stays.
    if (const Props* sort = props.Find("sort")) m_PanelSort = Named<PanelSort>(*sort);
    props.Read("defence", Defence);
    props.Read("value", Value);
}

}  // namespace game
