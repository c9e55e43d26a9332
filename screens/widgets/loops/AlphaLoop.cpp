/*
 * Supplies the fade for the loop: alpha jumps to `from`, then runs to `to`; a node without a
 * graphic yields an empty tween.
 */
#include "screens/widgets/loops/AlphaLoop.h"

#include "engine/render/Graphic.h"

namespace game {

REGISTER_COMPONENT(AlphaLoop);

void AlphaLoop::Configure(const Props& props) {
    TweenLoop::Configure(props);
    props.Read("from", from);
    props.Read("to", to);
}

Tween AlphaLoop::MakePass() {
    Graphic* graphic = node().Get<Graphic>();
    if (!graphic) return {};
    graphic->color.a = from;
    return tween::Fade(*graphic, to, m_duration);
}

}  // namespace game
