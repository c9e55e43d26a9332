/*
 * Maps two animation events to the two values of one animator flag: "ScaleAnichk" sets "SCALE_CHK"
 * and "Scaleidlechk" clears it, so the clips themselves drive the switch.
 */
#include "screens/windows/stage/ScaleAni.h"

#include "engine/animation/Animator.h"

namespace game {

REGISTER_COMPONENT(ScaleAni);

void ScaleAni::OnCreate() {
    Animator& animator = node().Require<Animator>();
    animator.On("ScaleAnichk", this, [this] { ScaleAnichk(); });
    animator.On("Scaleidlechk", this, [this] { Scaleidlechk(); });
}

void ScaleAni::ScaleAnichk() {
    node().Require<Animator>().SetBool("SCALE_CHK", true);
}

void ScaleAni::Scaleidlechk() {
    node().Require<Animator>().SetBool("SCALE_CHK", false);
}

}  // namespace game
