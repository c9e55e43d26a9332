/*
 * Gives the special pieces their skeleton handling: playing clips, resting, matching a shadow to
 * its piece, and crediting goals. Everything here copes with a template that has no body. Actions
 * use track 0 by default and breathing uses track 2, so an action can start without ending the
 * breath.
 */
#include "board/pieces/special/SpecialItem.h"

#include "board/OptionalPart.h"
#include "engine/animation/SkeletonAnimation.h"
#include "match/MissionManager.h"

namespace game {
namespace {

constexpr float kClipSpeed = 2;
constexpr int kBreathTrack = 2;

}  // namespace

void SpecialItem::OnCreate() {
    Item::OnCreate();
    m_animation = OptionalPart<SkeletonAnimation>(node(), "body");
}

void SpecialItem::Init(Board* board, ItemType type, ColorType color) {
    // Takes off the tint that `CreateShadow` gives to a shadow's body.
    if (m_animation) m_animation->node().tint = kWhite;
    Rest();
    Item::Init(board, type, color);
}

TrackEntry* SpecialItem::Play(std::string_view clip, bool loop, int track) {
    if (!m_animation) return nullptr;
    TrackEntry& entry = m_animation->SetAnimation(track, clip, loop);
    entry.timeScale = kClipSpeed;
    return &entry;
}

void SpecialItem::Rest() {
    if (!m_animation) return;
    m_animation->ClearTracks();
    m_animation->SetToSetupPose();
    if (!m_Breathes) return;
    TrackEntry& breath = m_animation->SetAnimation(kBreathTrack, "breathe", true);
    // Starts at a random point of the clip, so that neighbouring pieces do not breathe in step.
    breath.time = Random::Looks().Range(0.f, breath.clip->length);
}

Item* SpecialItem::CreateShadow() {
    auto* shadow = static_cast<SpecialItem*>(Item::CreateShadow());
    if (!shadow) return nullptr;
    if (shadow->m_animation && m_animation) shadow->m_animation->node().tint = kShadowColor;
    shadow->Darken();
    return shadow;
}

void SpecialItem::SyncShadow(Item* target) {
    // The test for the same kind comes before the cast below, which needs the target to be a
    // `SpecialItem`.
    if (!target || target->m_ItemType != m_ItemType || !m_animation) return;
    SkeletonAnimation* followed = static_cast<SpecialItem*>(target)->m_animation;
    if (const TrackEntry* playing = followed ? followed->Current(0) : nullptr) {
        // A newly set clip has its own time and speed, so both are copied to keep the shadow in
        // step.
        TrackEntry& copy = m_animation->SetAnimation(0, playing->clip->name, playing->loop);
        copy.time = playing->time;
        copy.timeScale = playing->timeScale;
    }
}

void SpecialItem::Credit(MissionKind own, std::initializer_list<PairGoal> pairs) {
    if (!ClaimCredit()) return;
    MissionManager::Instance()->MissionApply(node(), MissionType::OrderS, own);
    // `CombineBrust` must have recorded the partner by now. A cross fired with a `Line_X` earns
    // `Cross` and `Cross_Line`; a partner that is not listed adds nothing.
    if (const auto* pair = std::ranges::find(pairs, m_Conbinetype, &PairGoal::partner); pair != pairs.end()) {
        MissionManager::Instance()->MissionApply(node(), MissionType::OrderS, pair->goal);
    }
}

}  // namespace game
