/*
 * Drives the chameleon's skeleton animations, its burst and a light that follows its colour.
 * `SetColor` recolours the light, while `SetSpriteRenderColor` tints the skeleton along with the
 * sprite. The light is optional, so code that uses it checks for null.
 */
#include "board/pieces/objective/ChameleonItem.h"

#include "abilities/effects/EffectManager.h"
#include "board/Board.h"
#include "board/ItemManager.h"
#include "board/OptionalPart.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/ParticleSystem.h"

namespace game {

REGISTER_COMPONENT(ChameleonItem);

namespace {

constexpr float kChameleonSpeed = 2;

}  // namespace

void ChameleonItem::OnCreate() {
    SkinnedItem::OnCreate();
    Light = OptionalPart<ParticleSystem>(node(), "light");
}

void ChameleonItem::Brust(Action complete) {
    // The effect takes the colour's number less one: 3 is passed as 2.
    if (m_BrustEffect) m_EffectMgr->ChameleonEffect(m_Board->GetBoardPos(), static_cast<int>(m_Color) - 1);
    if (m_BrustSound) SoundManager::Instance()->PlayEffect("combo1");
    complete();
}

void ChameleonItem::SetColor(ColorType color) {
    Item::SetColor(color);
    if (!Light) return;
    Light->node().SetActive(true);  // This may have been a shadow in its last use.
    Light->Stop();
    // Only the hue is replaced; the light keeps the alpha it had.
    Light->color = ItemManager::GetColor(color).WithAlpha(Light->color.a);
    Light->Play();
}

void ChameleonItem::SetSpriteRenderColor(Color color) {
    Item::SetSpriteRenderColor(color);
    if (m_animation) m_animation->node().tint = color;
}

Item* ChameleonItem::CreateShadow() {
    // The cast holds only while the base makes the shadow from a piece of this same class.
    auto* shadow = static_cast<ChameleonItem*>(SkinnedItem::CreateShadow());
    // A shadow must stay dark, so its light goes off until `SetColor` next runs on it.
    if (shadow && shadow->Light) shadow->Light->node().SetActive(false);
    return shadow;
}

void ChameleonItem::PlayIdle() {
    Play("idle", kChameleonSpeed);
}

void ChameleonItem::PlayChange1() {
    Rest();
    Play("paly01", kChameleonSpeed);
}

void ChameleonItem::PlayChange2() {
    Rest();
    Play("paly02", kChameleonSpeed);
}

}  // namespace game
