#pragma once

#include "core/Prelude.h"

namespace game {

/// An invisible rectangle, with its lower left corner on its node, that hides what lies behind it and may catch
/// touches too. Template keys: `size`, `depth`, `createBoxCollider`.
class UIMask final : public Component {
public:
    Vec2 size{1};
    float depth = 1;  ///< How far in front of its node the rectangle lies.
    bool createBoxCollider = true;

    /// Applies the fields above.
    void Build();
    /// Moves the lower left corner by `dMin` and the upper right one by `dMax`.
    void ReshapeBounds(Vec3 dMin, Vec3 dMax);

protected:
    void Configure(const Props& props) override;
    void OnCreate() override { Build(); }
};

}  // namespace game
