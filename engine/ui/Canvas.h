#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// The root of an interface. It keeps its node's rectangle on the view of the interface camera, and makes the units
/// below it interface units, in which the reference screen is 640 × 1136.
class Canvas final : public Component {
public:
    Canvas() : Component(Role::Canvas) {}

    /// Happens by itself every frame; call it to use a camera's new size at once.
    void Fit();

protected:
    void Configure(const Props&) override { Fit(); }
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

/// Cuts off what is drawn and hit below its node at the node's rectangle.
class ClipRect final : public Component {
public:
    ClipRect() : Component(Role::ClipRect) {}

    Rect WorldArea() const;
};

}  // namespace engine
