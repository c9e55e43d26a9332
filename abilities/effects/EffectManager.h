#pragma once

#include "core/Enums.h"
#include "core/Prelude.h"

namespace game {

/// Plays the pooled effects that accompany play. Positions are in the world.
class EffectManager final : public Component, public SingleInstance<EffectManager> {
public:
    void PieceEffect(Vec3 pos, ColorType color);
    void BonusItemChangeEffect(Vec3 pos);
    void ItemChangeEffect(Vec3 pos);
    void ItemSpecialEffect(Vec3 pos);
    void SmokeEffect(Vec3 pos);
    void BigBrustEffect(Vec3 pos);
    void SignEffect(SpriteRenderer* spr, float time, float size);
};

}  // namespace game
