#pragma once

#include "board/pieces/special/SpecialItem.h"

namespace game {

/// Base of the special pieces that keep the colour of the match that made them, unless the match controller's
/// `IsSpecialItemEx` makes them colourless. The body's skins are "" and "_red" to "_orange"; the particle system
/// "light" shines in the same colour. Without a body, the sprite list stands in for it.
class GlowingItem : public SpecialItem {
public:
    ParticleSystem* Light = nullptr;  ///< Null when the template has no light.

    /// Takes the colour and tints the light with it; a light that is already shining goes on shining.
    void SetColor(ColorType color) override;
    void SetSprite(int index) override;
    virtual void AnimationIdle();

protected:
    void OnCreate() override;
    void Darken() override;

    /// Colourless when `IsSpecialItemEx` is on, with the first picture; else the colour, and for a colour other than
    /// `None` its picture. A piece given no colour keeps the picture that it has.
    void TakeColor(ColorType color);
    /// Shows that entry of the sprite list, if there is one, and dresses the body in the picture of that colour index,
    /// white and in its set-up pose.
    void Dress(int index);
    /// Coloured special pieces tint a system in their display colour, keeping its alpha; colourless ones leave it in
    /// `own`, the template's colour.
    void Tint(ParticleSystem& system, Color own) const;

    Color m_ownLight;  ///< The template's colour of `Light`.
};

}  // namespace game
