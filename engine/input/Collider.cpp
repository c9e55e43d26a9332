/*
 * An explicit rectangle wins over the node's bounds; a `centre` alone, without a `size`, leaves
 * the bounds in use.
 */
#include "engine/input/Collider.h"

#include "engine/scene/Node.h"
#include "engine/templates/Props.h"

namespace engine {

Rect Collider::Area() const {
    return area ? *area : node().Bounds();
}

void Collider::Configure(const Props& props) {
    Vec2 centre{0};
    props.Read("centre", centre);
    if (const Props* size = props.Find("size")) area = Rect::Around(centre, size->As<Vec2>());
}

}  // namespace engine
