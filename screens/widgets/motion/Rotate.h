#pragma once

#include "core/Prelude.h"

namespace game {

/// Spins its node. Template key: `speed`.
class Rotate final : public Component {
public:
    float speed = 0;  ///< Degrees a second, anticlockwise.

protected:
    void Configure(const Props& props) override { props.Read("speed", speed); }
    void Update() override;
};

}  // namespace game
