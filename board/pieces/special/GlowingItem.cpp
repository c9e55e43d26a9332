/*
 * Dresses special pieces in a colour skin and tints their light to match. SetColor goes through
 * TakeColor to settle the colour, then lights the glow; SetSprite dresses the body and starts its
 * idle clip. While IsSpecialItemEx is set, pieces carry no colour and lights keep their template
 * tint.
 */
#include "board/pieces/special/GlowingItem.h"

#include <array>

#include "board/ItemManager.h"
#include "board/OptionalPart.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "match/MatchManager.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 7> kSkins{"", "_red", "_yellow", "_green", "_blue", "_purple", "_orange"};

}  // namespace

void GlowingItem::OnCreate() {
    SpecialItem::OnCreate();
    Light = OptionalPart<ParticleSystem>(node(), "light");
    if (Light) m_ownLight = Light->color;
}

void GlowingItem::SetColor(ColorType color) {
    TakeColor(color);
    if (!Light) return;
    Tint(*Light, m_ownLight);
    Light->node().SetActive(true);
    Light->Play();
}

void GlowingItem::TakeColor(ColorType color) {
    if (!m_MatchMgr->IsSpecialItemEx) return Item::SetColor(color);
    // The colour is cleared before the sprite is set, because Dress reads it to choose the skin.
    m_Color = ColorType::None;
    SetSprite(0);
}

void GlowingItem::SetSprite(int index) {
    Dress(index);
    AnimationIdle();
}

void GlowingItem::Dress(int index) {
    Item::SetSprite(index);
    if (!m_animation) return;
    const bool colored = m_Color != ColorType::None && index >= 0 && index < MatchDefine::MaxColor;
    // Entry 0 is the uncoloured skin, so colour indices shift by one: index 0 takes "_red".
    const std::string_view skin = kSkins[colored ? index + 1 : 0];
    if (m_animation->Skin() != skin) m_animation->SetSkin(skin);
    m_animation->node().tint = kWhite;
    m_animation->SetToSetupPose();
}

void GlowingItem::AnimationIdle() {
    Play("idle", false);
}

void GlowingItem::Darken() {
    if (Light) Light->node().SetActive(false);
}

void GlowingItem::Tint(ParticleSystem& system, Color own) const {
    // Either way the alpha is the template's.
    system.color = m_MatchMgr->IsSpecialItemEx ? own : ItemManager::GetColor(m_Color).WithAlpha(own.a);
}

}  // namespace game
