/*
 * Supplies the turn for the loop, saving the node's present angle as it jumps to the starting one.
 */
#include "screens/widgets/loops/RotateLoop.h"

namespace game {

REGISTER_COMPONENT(RotateLoop);

void RotateLoop::Configure(const Props& props) {
    TweenLoop::Configure(props);
    props.Read("from", m_from);
    props.Read("to", m_to);
}

Tween RotateLoop::MakePass() {
    m_defult = std::exchange(node().rotation, m_from);
    return tween::Rotate(node(), m_to, m_duration);
}

}  // namespace game
