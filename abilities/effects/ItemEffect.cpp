/*
 * Plays a chosen subset of four particle systems in one tint, then returns the effect to the pool
 * after a fixed lifetime.
 */
#include "abilities/effects/ItemEffect.h"

#include "board/ItemManager.h"
#include "engine/render/ParticleSystem.h"

namespace game {

REGISTER_COMPONENT(ItemEffect);

namespace {

constexpr Vec3 kSparkleLift{0, 0, -1};
constexpr float kLifetime = 1.5f;

}  // namespace

void ItemEffect::OnCreate() {
    // The order must match the flags, since `Play` takes index i for the bit 1 << i.
    std::ranges::transform(std::array{"Shine", "Ring", "Powder", "Flash"}, m_parts.begin(),
                           [this](const char* name) { return &node().Child<ParticleSystem>(name); });
}

void ItemEffect::Play(Vec3 pos, ItemEffectType effect, ColorType color, float scale) {
    // `Reset` puts the scale back to 1, so the caller's scale has to be set after it.
    Reset(pos + kSparkleLift);
    node().scale = Vec2(scale);
    const Color tint = color == ColorType::None ? kWhite : ItemManager::GetColor(color);
    for (std::size_t bit = 0; bit < m_parts.size(); ++bit) {
        // `Ring | Flash` is 2 + 8 = 10, binary 1010, so parts 1 and 3 play.
        if ((static_cast<unsigned>(effect) >> bit & 1) == 0) continue;
        m_parts[bit]->color = tint.WithAlpha(m_parts[bit]->color.a);
        m_parts[bit]->Play();
    }
    SetRestoreTime(kLifetime);
}

void ItemEffect::Reset(Vec3 pos) {
    node().SetWorldPosition(pos);
    node().scale = Vec2(1);
    for (ParticleSystem* part : m_parts) part->Stop();
}

}  // namespace game
