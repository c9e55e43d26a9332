/*
 * Runs a butterfly both as a resting piece and as the one that flies. Init makes it visible,
 * pressable and idle; Animation_Fly turns it into a flyer with wings, cargo, light and trail;
 * Animation_Stop ends either state. Because IsFly blocks the idle beat, it must be cleared before
 * a used piece can idle again, which OnDisable sees to.
 */
#include "board/pieces/special/ButterFlyItem.h"

#include "abilities/AbilityManager.h"
#include "board/OptionalPart.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/input/Collider.h"
#include "engine/render/ParticleSystem.h"

namespace game {

REGISTER_COMPONENT(ButterFlyItem);

namespace {

constexpr int kCargoTrack = 1;

std::string_view CargoClip(ItemType kind) {
    switch (kind) {
        case ItemType::Line_X: return "line_x";
        case ItemType::Line_Y: return "line_y";
        case ItemType::Line_C: return "line_c";
        case ItemType::Bomb: return "boom";
        default: return {};
    }
}

}  // namespace

void ButterFlyItem::Configure(const Props& props) {
    GlowingItem::Configure(props);
    props.Read("IdleAnimTime", IdleAnimTime);
    props.Read("IdleAnimSpeed", IdleAnimSpeed);
    props.Read("FlyAnimSpeed", FlyAnimSpeed);
    props.Read("ImageAngle", ImageAngle);
}

void ButterFlyItem::OnCreate() {
    GlowingItem::OnCreate();
    // Unlike the other special pieces, a butterfly is its body: its flight is the body's clips.
    m_animation = &node().Child<SkeletonAnimation>("body");
    m_Breathes = false;
    Effect = OptionalPart<ParticleSystem>(node(), "trail");
    // The template's colour is kept because Tint overwrites the system's own.
    if (Effect) m_ownEffect = Effect->color;
}

void ButterFlyItem::OnDisable() {
    GlowingItem::OnDisable();
    Animation_Stop();
}

void ButterFlyItem::Init(Board* board, ItemType type, ColorType color) {
    GlowingItem::Init(board, type, color);
    node().rotation = 0;
    // Animation_Fly switches the collider off, so a reused piece needs it back.
    node().Require<Collider>().SetEnabled(true);
    Darken();
    m_animation->node().SetActive(true);
    m_animation->node().tint = kWhite;
    // Rest clears every track, so it has to come before the idle clip starts.
    Rest();
    AnimationIdle();
}

void ButterFlyItem::SetColor(ColorType color) {
    // The GlowingItem version would also switch the light on.
    TakeColor(color);
}

void ButterFlyItem::SetSprite(int index) {
    Dress(index);
}

void ButterFlyItem::Brust(Action complete) {
    m_AbilityMgr->Ability_Butterfly(m_Board, m_Color, ItemType::None, ColorType::None);
    // Completion is reported at once; the ability is given no callback to hold it back.
    complete();
}

void ButterFlyItem::CombineBrust(ItemType combinetype, Action complete) {
    m_Conbinetype = combinetype;
    if (!CheckCombine(combinetype)) return complete();
    m_AbilityMgr->Ability_ButterflyButterfly(std::move(complete));
}

void ButterFlyItem::ResetSprite() {
    GlowingItem::ResetSprite();
    m_animation->node().tint = kWhite;
    Rest();
}

void ButterFlyItem::ReStore(float time) {
    if (Light) Light->Stop();
    Darken();
    GlowingItem::ReStore(time);
}

void ButterFlyItem::AnimationIdle() {
    // An idle beat must not break into the flight.
    if (IsFly) return;
    IsIdle = true;
    GlowingItem::AnimationIdle();
}

void ButterFlyItem::Animation_Fly(ItemType combine, bool bEffect) {
    // Stopping comes first, since it clears the tracks and IsFly, both of which are set below.
    Animation_Stop();
    IsFly = true;
    // It outstays its flight, unseen, and must not catch presses that are meant for the piece below it.
    node().Require<Collider>().SetEnabled(false);

    Play("play", true);
    // The cargo has a track of its own, so it plays along with the wings. Line_X plays "line_x"; a
    // kind without a clip, such as Butterfly, adds nothing.
    if (const std::string_view cargo = CargoClip(combine); !cargo.empty()) Play(cargo, true, kCargoTrack);
    if (!bEffect) return;
    if (Light) {
        Light->node().SetActive(true);
        Light->Play();
    }
    if (!Effect) return;
    // Animation_Stop deactivates the trail's node, so it is woken before playing.
    Effect->node().SetActive(true);
    Tint(*Effect, m_ownEffect);
    Effect->Play();
}

void ButterFlyItem::Animation_Stop() {
    Rest();
    if (Effect) {
        Effect->Stop();
        Effect->node().SetActive(false);
    }
    IsIdle = IsFly = false;
}

}  // namespace game
