/*
 * Starts a body's starting animation on the first frame, on each enabling or only when `Play` is
 * called, as `playType` says. Disabling clears the tracks and restores the setup pose, so the next
 * showing does not begin in the middle of a movement.
 */
#include "abilities/effects/skeleton/SkeletonAniPlay.h"

#include "engine/animation/SkeletonAnimation.h"

namespace game {

REGISTER_COMPONENT(SkeletonAniPlay);

void SkeletonAniPlay::Configure(const Props& props) {
    props.Read("loop", loop);
    props.ReadEnum("playType", playType, {"none", "onStart", "onEnable"});
    props.Read("timeScale", timeScale);
}

// A node without a body is allowed: there is then nothing to play or to put to rest.
void SkeletonAniPlay::OnCreate() {
    skeletonGraphic = node().Get<SkeletonAnimation>();
}

void SkeletonAniPlay::OnFirstFrame() {
    if (playType == PlayType::onStart) Play();
}

void SkeletonAniPlay::OnEnable() {
    if (playType == PlayType::onEnable) Play();
}

void SkeletonAniPlay::OnDisable() {
    if (!skeletonGraphic) return;
    skeletonGraphic->ClearTracks();
    skeletonGraphic->SetToSetupPose();
}

void SkeletonAniPlay::Play() {
    if (!skeletonGraphic || skeletonGraphic->startingAnimation.empty()) return;
    const std::string& name = skeletonGraphic->startingAnimation;
    // A name without a clip is passed over. The speed is set on what `SetAnimation` returns, so it
    // has to be set anew with each play.
    if (skeletonGraphic->FindClip(name)) skeletonGraphic->SetAnimation(0, name, loop).timeScale = timeScale;
}

}  // namespace game
