/*
 * Supplies the tint for the loop: the whole colour, alpha included, jumps to `from` first; without
 * a graphic the tween is empty.
 */
#include "screens/widgets/loops/ColorLoop.h"

#include "engine/render/Graphic.h"

namespace game {

REGISTER_COMPONENT(ColorLoop);

void ColorLoop::Configure(const Props& props) {
    TweenLoop::Configure(props);
    props.Read("from", from);
    props.Read("to", to);
}

Tween ColorLoop::MakePass() {
    Graphic* graphic = node().Get<Graphic>();
    if (!graphic) return {};
    graphic->color = from;
    return tween::Tint(*graphic, to, m_duration);
}

}  // namespace game
