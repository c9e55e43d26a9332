/*
 * Fits an interface root to its camera's view and works out clipping areas in world space.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/resources/Sprite.h"

namespace engine {

void Canvas::Fit() {
    const Camera* camera = Engine::Current().CameraOf(Layer::Interface);
    const Rect view = camera ? camera->View() : Rect::Around(Vec2(0), Vec2(640, 1136) / kUnitsPerWorldUnit);
    // Scale and size cancel out, so the node covers exactly the view.
    node().scale = Vec2(1 / kUnitsPerWorldUnit);
    node().size = view.Size() * kUnitsPerWorldUnit;
    node().SetWorldPosition(Vec3(view.Centre(), 0));
}

Rect ClipRect::WorldArea() const {
    const Affine placement = node().WorldPlacement();
    const Rect bounds = node().Bounds();
    // A negative scale can swap the corners, so they are sorted again.
    const Vec2 a = placement * bounds.min, b = placement * bounds.max;
    return {glm::min(a, b), glm::max(a, b)};
}

}  // namespace engine
