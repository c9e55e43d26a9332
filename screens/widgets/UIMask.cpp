/*
 * Shapes the node's mask and its optional collider from one size and depth, so that both cover the
 * same area.
 */
#include "screens/widgets/UIMask.h"

#include "engine/input/Collider.h"
#include "engine/render/Mask.h"

namespace game {

REGISTER_COMPONENT(UIMask);

void UIMask::Build() {
    const Rect area{Vec2(0), size};
    Mask* mask = node().Get<Mask>();
    if (!mask) mask = &node().Add<Mask>();
    mask->area = area;
    mask->z = -depth;

    Collider* collider = node().Get<Collider>();
    if (!collider && createBoxCollider) collider = &node().Add<Collider>();
    if (!collider) return;
    // A collider already on the node is switched off, not removed, when none is wanted.
    collider->SetEnabled(createBoxCollider);
    collider->area = area;
    collider->z = -depth;
}

void UIMask::ReshapeBounds(Vec3 dMin, Vec3 dMax) {
    node().SetWorldPosition(node().WorldPlacement() * Vec3(dMin.x, dMin.y, 0));
    // The size changes by the difference: x of 1 in `dMin` and 3 in `dMax` widens it by 2.
    size += Vec2(dMax - dMin);
    Build();
}

void UIMask::Configure(const Props& props) {
    props.Read("size", size);
    props.Read("depth", depth);
    props.Read("createBoxCollider", createBoxCollider);
}

}  // namespace game
