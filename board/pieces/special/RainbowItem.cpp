/*
 * Runs the rainbow piece: its blast alone or with a partner, and its idle looks between.
 * `AbilityWith` is the one table of partners, so `CheckCombine` and `CombineBrust` cannot
 * disagree. Track 0 of the body is shared by the idle clip and the blast clips, and the routine in
 * `m_idling` restarts the idle whenever that track is empty. A blast therefore stops the routine
 * before it plays its own clip.
 */
#include "board/pieces/special/RainbowItem.h"

#include <functional>

#include "abilities/AbilityManager.h"
#include "board/Board.h"
#include "engine/animation/SkeletonAnimation.h"

namespace game {

REGISTER_COMPONENT(RainbowItem);

namespace {

constexpr float kRestingAuraSpeed = 100;
constexpr float kAimingAuraSpeed = 1800;
constexpr float kIdlePollTime = 1;
constexpr FloatRange kIdlePause{3, 8};

using Ability = void (AbilityManager::*)(Board*, Action);

/// Null for a partner that the rainbow refuses.
Ability AbilityWith(ItemType partner) {
    using enum ItemType;
    switch (partner) {
        case Normal:
        case JellyBear:
        case TimeBomb:
        case Mystery:
        case Chameleon:
        case JellyMon:
        case Key: return &AbilityManager::Ability_RainbowNormal;
        case Butterfly: return &AbilityManager::Ability_RainbowButterfly;
        case Line_X:
        case Line_Y: return &AbilityManager::Ability_RainbowLine;
        case Line_C: return &AbilityManager::Ability_RainbowCross;
        case Bomb: return &AbilityManager::Ability_RainbowBomb;
        case Rainbow: return &AbilityManager::Ability_RainbowRainbow;
        default: return nullptr;
    }
}

}  // namespace

void RainbowItem::OnCreate() {
    SpecialItem::OnCreate();
    // Must be set before `Init`, whose call to `Rest` would otherwise start the clip "breathe" on
    // its own track.
    m_Breathes = false;
    m_AuraEffect = node().FindChild("aura");
    m_spriteAni1 = &node().Child("halo");
    m_spriteAni2 = &node().Child("twinkles");
    m_Effect = &node().Child("glow");
    m_CombineEffect1 = &node().Child("corona");
    m_CombineEffect2 = &node().Child("inrush");
}

void RainbowItem::OnEnable() {
    m_idling = StartRoutine(Co_Idle());
}

void RainbowItem::Init(Board* board, ItemType type, ColorType color) {
    SpecialItem::Init(board, type, color);
    ShowDecorations(true);
    // Has to follow the base `Init`, because `Rest` clears the tracks there. The calls around it
    // undo what `Darken`, `PlayEffect` and `PlayCombineEffect` may have changed.
    AnimationIdle();
    StopEffect();
    StopCombineEffect();
}

void RainbowItem::Update() {
    // Subtracting turns the aura clockwise, and the remainder keeps the angle between -360 and 360
    // however long the piece lives.
    if (m_AuraEffect)
        m_AuraEffect->rotation = std::fmod(m_AuraEffect->rotation - m_AuraEffectSpeed * Time::kStep, 360.f);
}

void RainbowItem::Brust(Action complete) {
    m_Board->IsDropAnim = true;  // Nothing may fall into the cell or out of it while the rainbow hovers there.
    PlayBrust();
    // The callback holds the cell and not the piece, so the cell is released even if `complete`
    // has taken the piece off it.
    m_AbilityMgr->Ability_Rainbow(m_Board, [cell = m_Board, complete = std::move(complete)] {
        complete();
        cell->IsDropAnim = false;
    });
}

bool RainbowItem::CheckCombine(ItemType combinetype) const {
    return AbilityWith(combinetype) != nullptr;
}

void RainbowItem::CombineBrust(ItemType combinetype, Action complete) {
    m_Conbinetype = combinetype;
    const Ability ability = AbilityWith(combinetype);
    if (!ability) return complete();
    // Two rainbows wind up with `CombineAni` instead, whose clip "z_play" would share track 0 with
    // the looping "play".
    if (combinetype != ItemType::Rainbow) PlayBrust();
    std::invoke(ability, m_AbilityMgr, m_Board, std::move(complete));
}

void RainbowItem::MissionApply() {
    Credit(MissionKind::Rainbow, {{ItemType::Line_X, MissionKind::Rainbow_Line},
                                  {ItemType::Line_Y, MissionKind::Rainbow_Line},
                                  {ItemType::Line_C, MissionKind::Rainbow_Cross},
                                  {ItemType::Bomb, MissionKind::Rainbow_Bomb},
                                  {ItemType::Rainbow, MissionKind::Rainbow_Rainbow}});
}

void RainbowItem::PlayEffect() {
    m_AuraEffectSpeed = kAimingAuraSpeed;
    m_Effect->SetActive(true);
}

void RainbowItem::StopEffect() {
    m_AuraEffectSpeed = kRestingAuraSpeed;
    m_Effect->SetActive(false);
}

void RainbowItem::PlayBrust() {
    // `Co_Idle` looks at track 0 before its pause but not after it, so a routine left running
    // could put the idle clip over this one. Once stopped, it starts again in `OnEnable`.
    m_idling.Stop();
    Play("play", true);
}

float RainbowItem::CombineAni() {
    m_idling.Stop();
    const TrackEntry* entry = Play("z_play", false);
    // The speed shortens the clip: one of 3 seconds at a `timeScale` of 2 takes 1.5 seconds.
    return entry ? entry->clip->length / entry->timeScale : 0;
}

/// Loops, but is put to rest at the end of its first pass; the idle routine starts it again a few seconds later.
void RainbowItem::AnimationIdle() {
    loopCount = 0;
    TrackEntry* idle = Play("idle", true);
    if (!idle) return;
    // Clearing track 0 is also the signal to `Co_Idle`, which waits until `Current(0)` is null
    // before it draws the next pause.
    idle->onComplete = [this] {
        ++loopCount;
        m_animation->ClearTrack(0);
        m_animation->SetToSetupPose();
    };
}

Routine RainbowItem::Co_Idle() {
    if (!m_animation) co_return;
    while (true) {
        // The end of a pass is noticed up to a second late, so with the pause of 3 to 8 seconds
        // the body rests for about 3 to 9.
        if (m_animation->Current(0)) {
            co_await Seconds(kIdlePollTime);
        } else {
            co_await Seconds(kIdlePause.Draw(Random::Looks()));
            AnimationIdle();
        }
    }
}

void RainbowItem::ShowDecorations(bool shown) {
    m_spriteAni1->SetActive(shown);
    m_spriteAni2->SetActive(shown);
}

void RainbowItem::ShowCombineEffect(bool shown) {
    m_CombineEffect1->SetActive(shown);
    m_CombineEffect2->SetActive(shown);
}

}  // namespace game
