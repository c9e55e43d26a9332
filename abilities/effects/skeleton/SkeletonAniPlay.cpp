#include "abilities/effects/skeleton/SkeletonAniPlay.h"

#include "engine/animation/SkeletonAnimation.h"

namespace game {

REGISTER_COMPONENT(SkeletonAniPlay);

void SkeletonAniPlay::Configure(const Props& props) {
    props.Read("loop", loop);
    props.ReadEnum("playType", playType, {"none", "onStart", "onEnable"});
    props.Read("timeScale", timeScale);
}

void SkeletonAniPlay::OnCreate() {
    skeletonGraphic = &node().Require<SkeletonAnimation>();
}

void SkeletonAniPlay::OnFirstFrame() {
    if (playType == PlayType::onStart) Play();
}

void SkeletonAniPlay::OnEnable() {
    if (playType == PlayType::onEnable) Play();
}

void SkeletonAniPlay::OnDisable() {
    skeletonGraphic->ClearTracks();
    skeletonGraphic->SetToSetupPose();
}

void SkeletonAniPlay::Play() {
    const std::string& name = skeletonGraphic->startingAnimation;
    if (skeletonGraphic->FindClip(name)) skeletonGraphic->SetAnimation(0, name, loop).timeScale = timeScale;
}

}  // namespace game
