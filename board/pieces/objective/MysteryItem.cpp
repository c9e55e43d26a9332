/*
 * Bursts the parcel with an effect and a sound, and keeps it fidgeting in between. Each rattle
 * counts its own passes and clears the skeleton when done; the idle routine watches track 0 and
 * starts the next rattle once the track is free.
 */
#include "board/pieces/objective/MysteryItem.h"

#include "abilities/effects/EffectManager.h"
#include "board/Board.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/SkeletonAnimation.h"

namespace game {

REGISTER_COMPONENT(MysteryItem);

namespace {

constexpr int kRattles = 4;
constexpr FloatRange kStillTime{3, 6};
constexpr float kBusyWait = 1;

}  // namespace

void MysteryItem::OnEnable() {
    CountedItem::OnEnable();
    if (m_animation) StartRoutine(Co_Idle());
}

void MysteryItem::Brust(Action complete) {
    if (m_BrustEffect) m_EffectMgr->MysteryPieceEffect(m_Board->GetBoardPos(), m_Color);
    if (m_BrustSound) SoundManager::Instance()->PlayEffect("combo1");
    complete();
}

void MysteryItem::SetSprite(int index) {
    SkinnedItem::SetSprite(index);
    PlayIdle();
}

void MysteryItem::PlayIdle() {
    TrackEntry* rattle = Play("idle", 1, true);
    if (!rattle) return;
    // A restart in mid-rattle counts from zero again, so it gets its full four passes.
    loopCount = 0;
    rattle->onComplete = [this] {
        if (++loopCount >= kRattles) Rest();
    };
}

Routine MysteryItem::Co_Idle() {
    while (true) {
        if (m_animation->Current(0)) {
            // A busy track is looked at again after a second; a free one stays still for 3 to 6
            // seconds first.
            co_await Seconds(kBusyWait);
        } else {
            co_await Seconds(kStillTime.Draw(Random::Looks()));
            PlayIdle();
        }
    }
}

}  // namespace game
