/*
 * Supplies the scaling for the loop and keeps the node's own scale, recorded once before the first
 * pass can overwrite it.
 */
#include "screens/widgets/loops/ScaleLoop.h"

namespace game {

REGISTER_COMPONENT(ScaleLoop);

void ScaleLoop::ResetToBeginning() {
    if (!m_defult) m_defult = node().scale;
    TweenLoop::ResetToBeginning();
    // Comes after the base reset, so the node ends at its own scale.
    node().scale = *m_defult;
}

void ScaleLoop::Configure(const Props& props) {
    TweenLoop::Configure(props);
    props.Read("from", m_from);
    props.Read("to", m_to);
}

Tween ScaleLoop::MakePass() {
    if (!m_defult) m_defult = node().scale;
    node().scale = m_from;
    return tween::Scale(node(), m_to, m_duration);
}

}  // namespace game
