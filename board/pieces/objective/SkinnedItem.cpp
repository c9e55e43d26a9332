/*
 * Drives a piece's skeleton: picks its skin by colour index, plays clips on one track and returns
 * the body to rest. Without a "body" child, m_animation stays null, clips do nothing and pictures
 * come from the base class.
 */
#include "board/pieces/objective/SkinnedItem.h"

#include "board/SpriteList.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {

constexpr int kActionTrack = 0;

}  // namespace

void SkinnedItem::OnCreate() {
    Item::OnCreate();
    if (const Node* body = node().FindChild("body")) m_animation = &body->Require<SkeletonAnimation>();
}

void SkinnedItem::Init(Board* board, ItemType type, ColorType color) {
    if (m_animation) m_animation->node().tint = kWhite;
    // The rest comes before the base Init, so that it cannot end a clip started from within that
    // call.
    Rest();
    Item::Init(board, type, color);
}

void SkinnedItem::SetSprite(int index) {
    if (!m_animation || index >= std::ssize(kColourNames)) {
        // With a body, a negative index falls through both branches and changes nothing.
        Item::SetSprite(index);
    } else if (index >= 0) {
        // The plain sprite is emptied, or an earlier picture from the list would still show along
        // with the body.
        m_SpriteRender->sprite = nullptr;
        m_animation->SetSkin(kColourNames[index]);
        m_animation->SetToSetupPose();
        if (m_SkinTintsWhite) m_animation->node().tint = kWhite;
    }
}

void SkinnedItem::ResetSprite() {
    Item::ResetSprite();
    Rest();
}

Item* SkinnedItem::CreateShadow() {
    auto* shadow = static_cast<SkinnedItem*>(Item::CreateShadow());
    if (shadow && shadow->m_animation) shadow->m_animation->node().tint = kShadowColor;
    return shadow;
}

void SkinnedItem::SyncShadow(Item* target) {
    // Equal item types are what make the cast below valid.
    if (!target || target->m_ItemType != m_ItemType || !m_animation) return;
    if (const TrackEntry* playing = static_cast<SkinnedItem*>(target)->m_animation->Current(kActionTrack)) {
        // Clip, speed, loop and position are all taken over, so both bodies move in step. Play
        // cannot return null here, as m_animation was checked above.
        Play(playing->clip->name, playing->timeScale, playing->loop)->time = playing->time;
    }
}

TrackEntry* SkinnedItem::Play(std::string_view clip, float timeScale, bool loop) {
    if (!m_animation) return nullptr;
    TrackEntry& entry = m_animation->SetAnimation(kActionTrack, clip, loop);
    entry.timeScale = timeScale;
    return &entry;
}

void SkinnedItem::Rest() {
    if (!m_animation) return;
    m_animation->ClearTracks();
    m_animation->SetToSetupPose();
}

}  // namespace game
