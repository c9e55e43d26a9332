#pragma once

#include "board/pieces/special/SpecialItem.h"

namespace game {

/// Base of the special pieces that keep the colour of the match that made them, unless the match controller's
/// `IsSpecialItemEx` makes them colourless. The body's skins are "" and "_red" to "_orange"; the particle system
/// "light" shines in the same colour.
class GlowingItem : public SpecialItem {
public:
    ParticleSystem* Light = nullptr;

    void SetColor(ColorType color) override;
    void SetSprite(int index) override;
    virtual void AnimationIdle();

protected:
    void OnCreate() override;
    void Darken() override;

    /// Shows and starts a system: in the piece's colour, or in `own` when the piece has none.
    void Ignite(ParticleSystem& system, Color own) const;

    Color m_ownLight;  ///< The template's colour of `Light`.
};

}  // namespace game
