/*
 * Lends out pooled effect objects and starts them. Borrow takes an object for a template from the
 * pool, handing over the game field, and returns the wanted component from it. The Get methods
 * pass that component on for the caller to start, whereas the effect methods start it themselves.
 * OnCreate must have run first, since Borrow reads the game field through `matchMgr`.
 */
#include "abilities/effects/EffectManager.h"

#include <string>

#include "abilities/effects/GhostEffect.h"
#include "abilities/effects/ItemEffect.h"
#include "abilities/effects/RainbowConvertEffect.h"
#include "abilities/effects/SignEffect.h"
#include "abilities/effects/TwinLineEffect.h"
#include "abilities/effects/particles/ParticleManager.h"
#include "core/pool/ObjectPool.h"
#include "match/MatchManager.h"

namespace game {

REGISTER_COMPONENT(EffectManager);

namespace {

constexpr float kInFront = -2;
constexpr int kWarmSparkles = 20;

}  // namespace

void EffectManager::Configure(const Props& props) {
    props.Read("Shadow", Shadow);
}

void EffectManager::OnCreate() {
    matchMgr = MatchManager::Instance();
}

void EffectManager::OnFirstFrame() {
    // Twenty default effects are pooled ahead of time, so the first bursts need not build them.
    ObjectPool::Instance()->CreatePool(PF_DefaultEffect, kWarmSparkles);
    ObjectPool::Instance()->KeepWarm(PF_DefaultEffect);
}

const Template* EffectManager::Named(std::string_view name) {
    return &Template::Load(std::string("Templates/Effects/").append(name));
}

template <class Effect>
Effect* EffectManager::Borrow(const Template* effect) {
    return &ObjectPool::Instance()->GetObject(effect, *matchMgr->m_gameField).Require<Effect>();
}

void EffectManager::Play(const Template* effect, Vec3 pos, int variant) {
    Borrow<ParticleManager>(effect)->Play(pos, variant, kInFront);
}

ItemEffect* EffectManager::GetDefaultEffect() {
    return Borrow<ItemEffect>(PF_DefaultEffect);
}

TwinLineEffect* EffectManager::GetTwinLineEffect() {
    return Borrow<TwinLineEffect>(PF_TwinLineEffect);
}

RainbowConvertEffect* EffectManager::GetRainbowConvertEffect() {
    return Borrow<RainbowConvertEffect>(PF_RainbowConvertEffect);
}

GhostEffect* EffectManager::GetGhostEffect() {
    return Borrow<GhostEffect>(PF_GhostEffect);
}

void EffectManager::LollyCageEffect(Vec3 pos, int index) {
    Borrow<ParticleManager>(PF_LollyCageEffect)->PlayOne(pos, index, kInFront);
}

void EffectManager::BombEffect(Vec3 pos, Color color, float size) {
    ParticleManager* blast = Borrow<ParticleManager>(PF_BombEffect);
    // In this mode the colour is left out and a different Play overload is chosen.
    if (matchMgr->IsSpecialItemEx) {
        blast->Play(pos, size, kInFront);
    } else {
        blast->Play(pos, color, size, kInFront);
    }
}

void EffectManager::BombBigEffect(Vec3 pos, std::span<const Color> colors) {
    // The given colours are ignored in this mode, and the version that takes just a position
    // plays.
    if (matchMgr->IsSpecialItemEx) {
        BombBigEffect(pos);
    } else {
        Borrow<ParticleManager>(PF_BombBigEffect)->Play(pos, colors, kInFront);
    }
}

void EffectManager::ItemSpecialEffect(Vec3 pos) {
    Borrow<ParticleManager>(PF_ItemSpecialEffect)->Play(pos, 0, 0.f);
}

void EffectManager::ItemCombineEffect(Vec3 pos, Node& parent) {
    ParticleManager* aura = Borrow<ParticleManager>(PF_ItemCombineEffect);
    // Borrow works with the game field, so the aura is moved under `parent` before it plays and
    // then goes along with that node.
    aura->node().SetParent(parent);
    aura->Play(pos, 0, 0.f);
}

void EffectManager::SignEffect(SpriteRenderer* spr, float time, float size) {
    // The `game::` is needed because inside this class the plain name finds the method. Null is
    // ignored, so callers may pass the sprite of a piece that has gone.
    if (spr) Borrow<game::SignEffect>(PF_SignEffect)->Play(*spr, time, size);
}

void EffectManager::SignEffect(Item* item, float time, float size) {
    if (item) Borrow<game::SignEffect>(PF_SignEffect)->Play(*item, time, size);
}

}  // namespace game
