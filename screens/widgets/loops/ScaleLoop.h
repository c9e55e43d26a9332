#pragma once

#include <optional>

#include "screens/widgets/loops/TweenLoop.h"

namespace game {

/// Pulses its node's scale.
class ScaleLoop final : public TweenLoop {
public:
    Vec2 m_from{1};
    Vec2 m_to{1};

    /// Also gives the node back the scale that it had before the loop first touched it.
    void ResetToBeginning() override;

protected:
    void Configure(const Props& props) override;
    Tween MakePass() override;

private:
    std::optional<Vec2> m_defult;
};

}  // namespace game
