#pragma once

#include "core/Prelude.h"

namespace game {

/// The short way back from a stage that the editor started: its child "editor", a button, and the key that started the
/// stage. In any other game it is not there.
class EditorReturn final : public Component {
protected:
    void OnFirstFrame() override;
    void Update() override;
};

}  // namespace game
