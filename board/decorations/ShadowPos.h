#pragma once

#include "core/Prelude.h"

namespace game {

/// Keeps a drop shadow on the same side of the screen while the thing that casts it turns.
class ShadowPos final : public Component {
public:
    Node* m_target = nullptr;  ///< The node that turns; the parent, unless it is set.

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    Vec2 pos{0};
};

}  // namespace game
