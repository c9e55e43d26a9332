/*
 * Lines up the active children along one axis, centred on the node's origin, and with `fit` sizes
 * the node around them.
 */
#include "engine/ui/Stack.h"

#include "engine/scene/Node.h"
#include "engine/templates/Props.h"

namespace engine {

void Stack::Arrange() {
    const int axis = vertical ? 1 : 0;
    const float way = vertical ? -1 : 1;

    // Starts one gap short: three children of 100 with a spacing of 10 make 320, centred at -110,
    // 0 and 110.
    float length = -spacing;
    for (int i = 0; i < node().ChildCount(); ++i) {
        if (const Node& child = node().ChildAt(i); child.IsActive()) length += child.size[axis] + spacing;
    }
    if (fit) node().size[axis] = std::max(length, 0.f) + 2 * padding;

    float edge = -length / 2;
    for (int i = 0; i < node().ChildCount(); ++i) {
        Node& child = node().ChildAt(i);
        if (!child.IsActive()) continue;
        // The last term allows for a pivot off the child's middle.
        child.position[axis] = way * (edge + child.size[axis] / 2) + (child.pivot[axis] - 0.5f) * child.size[axis];
        edge += child.size[axis] + spacing;
    }
}

void Stack::Configure(const Props& props) {
    props.Read("vertical", vertical);
    props.Read("spacing", spacing);
    props.Read("fit", fit);
    props.Read("padding", padding);
}

}  // namespace engine
