/*
 * Turns the offset stored at creation by minus the target's world rotation on each late update,
 * leaving the shadow's depth alone.
 */
#include "board/decorations/ShadowPos.h"

namespace game {

REGISTER_COMPONENT(ShadowPos);

void ShadowPos::OnCreate() {
    if (!m_target) m_target = node().Parent();
    pos = Vec2(node().position);
}

void ShadowPos::LateUpdate() {
    const Affine turnBack = Affine::From(Vec3(0), -m_target->WorldRotation(), Vec2(1));
    node().position = Vec3(turnBack.Direction(pos), node().position.z);
}

}  // namespace game
