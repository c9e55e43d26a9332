/*
 * Converts between pixels and world units through the rectangle a camera sees, worked out anew on
 * each call. Enabling a camera lists it with the engine and disabling it takes it out.
 */
#include "engine/render/Camera.h"

#include "engine/templates/Props.h"

namespace engine {

Rect Camera::View() const {
    const Vec2 screen = Engine::Current().ScreenSize();
    // With a size of 5 on 1920 by 1080 pixels, the view is 10 units high and about 17.8 wide.
    return Rect::Around(node().WorldPosition(), screen * (2 * orthographicSize / screen.y));
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const Rect view = View();
    return view.min + screen / Vec2(Engine::Current().ScreenSize()) * view.Size();
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    const Rect view = View();
    return (world - view.min) / view.Size() * Vec2(Engine::Current().ScreenSize());
}

void Camera::Configure(const Props& props) {
    props.ReadEnum("layer", layer, {"World", "Interface"});
    props.Read("size", orthographicSize);
}

void Camera::OnEnable() {
    Engine::Current().m_cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Engine::Current().m_cameras, this);
}

Vec3 Project(Vec3 world, Layer from, Layer to) {
    const Camera* source = Engine::Current().CameraOf(from);
    const Camera* target = Engine::Current().CameraOf(to);
    // If either camera is missing, `world` comes back unchanged; otherwise its z becomes 0.
    return source && target ? Vec3(target->ScreenToWorld(source->WorldToScreen(world)), 0) : world;
}

}  // namespace engine
