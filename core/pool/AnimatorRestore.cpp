/*
 * Times the return to the pool by the length of the clip it plays.
 */
#include "core/pool/AnimatorRestore.h"

#include "engine/animation/Animator.h"

namespace game {

REGISTER_COMPONENT(AnimatorRestore);

void AnimatorRestore::OnCreate() {
    m_Animator = node().GetInChildren<Animator>();
    if (!m_Animator) m_Animator = &node().Require<Animator>();
}

void AnimatorRestore::OnEnable() {
    // A current state is preferred to the start state. With neither, nothing is played and the
    // return is due after a delay of 0.
    const Clip* state = m_Animator->State() ? m_Animator->State() : m_Animator->StartState();
    if (state) m_Animator->Play(state->name);
    Invoke(state ? state->length : 0, [this] { Restore(); });
}

}  // namespace game
