#pragma once

#include <span>

#include "core/Enums.h"
#include "core/Prelude.h"

namespace game {

class GhostEffect;
class Item;
class ItemEffect;
class MatchManager;
class ParticleManager;
class RainbowConvertEffect;
class TwinLineEffect;

/// Starts every short-lived effect of the board. An effect is borrowed from the pool and gives itself back; nobody
/// holds, stops or waits for one. Positions are in the world. An `index` chooses a variant: a colour counted from 0,
/// or the hit points that are left.
///
/// Template key: `Shadow`.
class EffectManager final : public Component, public SingleInstance<EffectManager> {
public:
    bool Shadow = false;  ///< Effects that are made from now on may give their particles shadows.

    // Effects that the caller sets up

    ItemEffect* GetDefaultEffect();
    TwinLineEffect* GetTwinLineEffect();
    RainbowConvertEffect* GetRainbowConvertEffect();
    GhostEffect* GetGhostEffect();

    // Pieces that burst

    void PieceEffect(Vec3 pos, ColorType color) { Play(PF_DefaultPiece, pos, static_cast<int>(color) - 1); }
    void MysteryPieceEffect(Vec3 pos, ColorType color) { Play(PF_MysteryEffect, pos, static_cast<int>(color) - 1); }
    void SpiralEffect(Vec3 pos) { Play(PF_SpiralEffect, pos); }
    void DonutEffect(Vec3 pos) { Play(PF_DonutEffect, pos); }
    void TimeBombEffect(Vec3 pos, int index) { Play(PF_TimeBombEffect, pos, index); }
    void JellyBearEffect(Vec3 pos, int index) { Play(PF_JellyBearEffect, pos, index); }
    void ChameleonEffect(Vec3 pos, int index) { Play(PF_ChameleonEffect, pos, index); }

    // Panels that are hit

    void WaferEffect(Vec3 pos, int index) { Play(PF_WaferEffect, pos, index); }
    void BreadEffect(Vec3 pos, int index) { Play(PF_BreadEffect, pos, index); }
    void LollyCageEffect(Vec3 pos, int index);
    void IceCageEffect(Vec3 pos, int index) { Play(PF_IceCageEffect, pos, index); }
    void IceCreamEffect(Vec3 pos, int index) { Play(PF_IceCreamEffect, pos, index); }
    void CakeEffect(Vec3 pos, int index) { Play(PF_CakeEffect, pos, index); }
    void JamEffect(Vec3 pos) { Play(PF_JamEffect, pos); }
    void CrackerEffect(Vec3 pos, int index) { Play(PF_CrackerEffect, pos, index); }
    void BottleEffect(Vec3 pos, int index) { Play(PF_BottleEffect, pos, index); }
    void S_TreeEffect(Vec3 pos, int index) { Play(PF_S_TreeEffect, pos, index); }
    void SteleHideEffect(Vec3 pos, int index) { Play(PF_SteleHideEffect, pos, index); }

    // Blasts. The colours are ignored while special pieces are colourless.

    void BombEffect(Vec3 pos) { Play(PF_BombEffect, pos); }
    void BombEffect(Vec3 pos, Color color, float size);
    void BombBigEffect(Vec3 pos) { Play(PF_BombBigEffect, pos); }
    void BombBigEffect(Vec3 pos, std::span<const Color> colors);
    void SmokeEffect(Vec3 pos) { Play(PF_SmokeEffect, pos); }
    void BigBrustEffect(Vec3 pos) { Play(PF_BigBrustEffect, pos); }
    void RainbowBrustEffect(Vec3 pos) { Play(PF_RainbowBrustEffect, pos); }
    void RainbowBigBrustEffect(Vec3 pos) { Play(PF_RainbowBigBrustEffect, pos); }

    // Pieces that change or are about to go off

    void ItemChangeEffect(Vec3 pos) { Play(PF_ItemChangeEffect, pos); }
    void BonusItemChangeEffect(Vec3 pos) { Play(PF_BonusItemChangeEffect, pos); }
    void ItemSpecialEffect(Vec3 pos);
    /// Follows `parent`.
    void ItemCombineEffect(Vec3 pos, Node& parent);
    /// Blinks the picture's silhouette over it for `time` seconds.
    void SignEffect(SpriteRenderer* spr, float time, float size);
    void SignEffect(Item* item, float time, float size);

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    static const Template* Named(std::string_view name);

    template <class Effect>
    Effect* Borrow(const Template* effect);
    void Play(const Template* effect, Vec3 pos, int variant = 0);

    const Template* PF_DefaultEffect = Named("sparkle");
    const Template* PF_DefaultPiece = Named("piece");
    const Template* PF_BombEffect = Named("bomb");
    const Template* PF_BombBigEffect = Named("bomb_big");
    const Template* PF_SpiralEffect = Named("spiral");
    const Template* PF_DonutEffect = Named("donut");
    const Template* PF_TimeBombEffect = Named("time_bomb");
    const Template* PF_MysteryEffect = Named("mystery");
    const Template* PF_RainbowConvertEffect = Named("bolt");
    const Template* PF_GhostEffect = Named("spirit");
    const Template* PF_SmokeEffect = Named("smoke");
    const Template* PF_JellyBearEffect = Named("jelly_bear");
    const Template* PF_WaferEffect = Named("wafer");
    const Template* PF_BreadEffect = Named("bread");
    const Template* PF_LollyCageEffect = Named("lolly_cage");
    const Template* PF_IceCageEffect = Named("ice_cage");
    const Template* PF_IceCreamEffect = Named("ice_cream");
    const Template* PF_CakeEffect = Named("cake");
    const Template* PF_JamEffect = Named("jam");
    const Template* PF_CrackerEffect = Named("cracker");
    const Template* PF_BottleEffect = Named("bottle");
    const Template* PF_ChameleonEffect = Named("chameleon");
    const Template* PF_S_TreeEffect = Named("bonus_tree");
    const Template* PF_SteleHideEffect = Named("stele_cover");
    const Template* PF_TwinLineEffect = Named("twin_line");
    const Template* PF_ItemChangeEffect = Named("change");
    const Template* PF_BonusItemChangeEffect = Named("bonus_change");
    const Template* PF_ItemCombineEffect = Named("combine");
    const Template* PF_SignEffect = Named("sign");
    const Template* PF_BigBrustEffect = Named("big_burst");
    const Template* PF_RainbowBrustEffect = Named("rainbow_burst");
    const Template* PF_RainbowBigBrustEffect = Named("rainbow_big_burst");
    const Template* PF_ItemSpecialEffect = Named("special");

    MatchManager* matchMgr = nullptr;
};

}  // namespace game
