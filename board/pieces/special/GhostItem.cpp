/*
 * Sends out the ghost's ability, alone or combined, and animates the piece meanwhile. A burst
 * plays "play" once and then loops a fast "idle"; Co_Idle fills quiet times with single slow ones
 * and leaves that loop alone.
 */
#include "board/pieces/special/GhostItem.h"

#include "abilities/AbilityManager.h"
#include "engine/animation/SkeletonAnimation.h"

namespace game {

REGISTER_COMPONENT(GhostItem);

namespace {

constexpr float kHauntSpeed = 4;
constexpr float kGhostPollTime = 1;
constexpr FloatRange kGhostPause{3, 6};

}  // namespace

void GhostItem::OnCreate() {
    SpecialItem::OnCreate();
    // Without the node the list stays empty.
    if (const Node* exits = node().FindChild("exits")) m_startPos = exits->Children();
}

void GhostItem::Brust(Action complete) {
    PlayBrust();
    m_AbilityMgr->Ability_Ghost(m_Board, std::move(complete), false);
}

void GhostItem::CombineBrust(ItemType combinetype, Action complete) {
    m_Conbinetype = combinetype;
    PlayBrust();
    // The last argument is what tells a combined burst from a plain one.
    m_AbilityMgr->Ability_Ghost(m_Board, std::move(complete), true);
}

void GhostItem::OnClickAnimation() {
    Play("idle", false);
}

void GhostItem::PlayBrust() {
    if (!m_animation) return;
    // The fast loop starts from the completion callback, so "play" is seen to its end first.
    m_animation->SetAnimation(0, "play", false).onComplete = [this] { Play("idle", true)->timeScale = kHauntSpeed; };
}

Routine GhostItem::Co_Idle() {
    if (!m_animation) co_return;
    while (true) {
        const TrackEntry* playing = m_animation->Current(0);
        // A looping clip counts as busy even after a full pass; a finished single clip or an empty
        // track leaves room for a fidget.
        if (playing && (playing->loop || !playing->IsComplete())) {
            co_await Seconds(kGhostPollTime);
        } else {
            co_await Seconds(kGhostPause.Draw(Random::Looks()));
            Play("idle", false);
        }
    }
}

}  // namespace game
