#pragma once

#include "core/pool/BaseRestore.h"

namespace game {

/// Plays the state of the animator on or below its node from the start whenever the node is shown, and returns the
/// node to the pool when that state has played.
class AnimatorRestore final : public BaseRestore {
protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Animator* m_Animator = nullptr;
};

}  // namespace game
