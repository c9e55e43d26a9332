/*
 * Places a sibling node under its own node late in the frame, at a distance that a two-part
 * sequence raises to `m_height` and lowers to 0 again after each enabling.
 */
#include "screens/widgets/motion/ImageShadow.h"

namespace game {

REGISTER_COMPONENT(ImageShadow);

void ImageShadow::Configure(const Props& props) {
    if (const Props* name = props.Find("shadow")) m_shadow = node().Parent()->Child(name->As<std::string>());
    props.Read("height", m_height);
    props.Read("size", m_size);
    props.Read("fadeIn", m_fadeIn);
    props.Read("fadeOut", m_fadeOut);
}

void ImageShadow::OnEnable() {
    if (m_shadow) m_shadow->SetActive(true);
    // A hop that was cut short by disabling may have left a height behind.
    m_moveHeight = 0;
    StartRoutine(Co_Hop());
}

void ImageShadow::OnDisable() {
    m_hop.Kill();
    if (m_shadow) m_shadow->SetActive(false);
}

void ImageShadow::LateUpdate() {
    if (!m_shadow || !m_shadow->IsActive()) return;
    // The node itself stays put; the shadow sinks by the height of the hop, which makes the node
    // look lifted.
    m_shadow->SetWorldPosition(node().WorldPosition() - Vec3(0, m_moveHeight, 0));
    m_shadow->scale = node().scale * m_size;
    m_shadow->rotation = node().rotation;
}

Routine ImageShadow::Co_Hop() {
    co_await NextFrame();
    const auto setHeight = [this](float height) { m_moveHeight = height; };
    m_hop = Sequence(node())
                .Append(tween::Value(*this, 0, m_height, m_fadeIn, setHeight))
                .Append(tween::Value(*this, m_height, 0, m_fadeOut, setHeight));
}

}  // namespace game
