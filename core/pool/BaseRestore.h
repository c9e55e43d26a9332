#pragma once

#include "core/Prelude.h"

namespace game {

/// Gives its node back to the pool, at once or after a delay. The delay ends with the node's present use.
class BaseRestore : public Component {
public:
    void Restore();
    /// Replaces any pending return.
    void SetRestoreTime(float time);
};

}  // namespace game
