/*
 * Plays the bear's animation, its burst and the optional puff that ends a jump, and credits the
 * bear goal once.
 */
#include "board/pieces/objective/JellyBearItem.h"

#include "abilities/effects/EffectManager.h"
#include "board/Board.h"
#include "board/OptionalPart.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "match/MissionManager.h"

namespace game {

REGISTER_COMPONENT(JellyBearItem);

namespace {

constexpr float kBearSpeed = 2;

}  // namespace

void JellyBearItem::OnCreate() {
    SkinnedItem::OnCreate();
    Effect = OptionalPart<ParticleSystem>(node(), "puff");
}

void JellyBearItem::OnDisable() {
    CountedItem::OnDisable();
    // Pieces are reused, so a puff must not carry over into the next life.
    if (Effect) Effect->Stop();
}

void JellyBearItem::ResetSprite() {
    // The skeleton has a tint of its own, which is cleared here before the base resets the rest.
    if (m_animation) m_animation->node().tint = kWhite;
    SkinnedItem::ResetSprite();
}

void JellyBearItem::Brust(Action complete) {
    // The effect's index is the colour's number less one.
    m_EffectMgr->JellyBearEffect(m_Board->GetBoardPos(), static_cast<int>(m_Color) - 1);
    SoundManager::Instance()->PlayEffect("bear_destroy");
    complete();
}

void JellyBearItem::MissionApply() {
    if (ClaimCredit()) MissionManager::Instance()->MissionApply(node(), MissionType::Bear, MissionKind::Bear);
}

void JellyBearItem::PlayEffect() {
    if (!Effect) return;
    // Stopped first, so that a puff still playing from the last jump starts over.
    Effect->Stop();
    Effect->Play();
}

void JellyBearItem::PlayIdle() {
    Play("play", kBearSpeed);
}

}  // namespace game
