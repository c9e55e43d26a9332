/*
 * Fills a tutorial page from its template. Configure reads the page's own keys, and the Parse
 * overloads turn single list entries into cells, targets and seed colours.
 */
#include "screens/tutorial/TutorialInfo.h"

namespace game {

REGISTER_COMPONENT(TutorialInfo);

static void Parse(const Props& props, BoardInfo& cell) {
    // A bare list is taken as the coordinate alone, which leaves touch, focus and both adjustments
    // at their defaults.
    if (props.IsList()) return Parse(props, cell.coordinate);
    cell.coordinate = props["coordinate"].As<Vec2>();
    props.Read("touch", cell.touch);
    props.Read("addPos", cell.addPos);
    props.Read("addSize", cell.addSize);
    props.Read("focus", cell.focus);
}

static void Parse(const Props& props, TargetInfo& target) {
    props.Read("touch", target.touch);
    props.Read("arrow", target.arrow);
    // The names stand in the order of the enumerators of UIType, and the two must be changed
    // together.
    props.ReadEnum("type", target.type, {"WorldMap", "ThreeMatch", "Popup"});
    props.Read("index", target.index);
    props.Read("bound", target.bound);
    props.Read("pos", target.pos);
}

static void Parse(const Props& props, ColorType& color) {
    // The position among the names plus one is the enumerator's value: RED at 0 becomes 1, BLUE at
    // 3 becomes 4. The order of the names must follow ColorType.
    color = static_cast<ColorType>(1 + props.IndexAmong({"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE"}));
}

void TutorialInfo::Configure(const Props& props) {
    m_Stage = props["stage"].As<int>();
    props.Read("page", m_Page);
    props.Read("cells", List_MaskBoard);
    props.Read("targets", List_MaskTarget);
    // In the order of TutorialCharacterPosition.
    props.ReadEnum("character", CharacterPosition, {"None", "Left", "Right"});
    props.Read("height", m_TalkBox_Hight);
    props.Read("arrowBottom", m_ArrowBottom);
    props.Read("disableSkip", m_DisableSkipBtn);
    props.Read("disableNext", m_DisableNextBtn);
    props.Read("maskAll", m_MaskAll);
    props.Read("text", m_TextTableIndex);
    props.Read("seed", List_Seed);
}

}  // namespace game
