#pragma once

#include "engine/scene/Engine.h"

namespace engine {

/// An orthographic view of one layer, centred on its node.
///
/// Template keys: `layer` ("World", "Interface"), `size`.
class Camera final : public Component {
public:
    Layer layer = Layer::World;
    float orthographicSize = 5.9f;  ///< Half the visible height, in world units.

    /// The world rectangle that fills the screen.
    Rect View() const;
    /// Screen points are pixels from the bottom left corner.
    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;

protected:
    void Configure(const Props& props) override;
    void OnEnable() override;
    void OnDisable() override;
};

/// The world position in layer `to` that covers the same point of the screen as `world` does in layer `from`.
Vec3 Project(Vec3 world, Layer from, Layer to);

}  // namespace engine
