#pragma once

#include "board/pieces/special/GlowingItem.h"

namespace game {

/// Sends a butterfly to the cell where a hit helps most. The one that flies is a second piece of this kind, which no
/// cell holds.
///
/// Template keys: `IdleAnimTime`, `IdleAnimSpeed`, `FlyAnimSpeed`, `ImageAngle`.
class ButterFlyItem final : public GlowingItem {
public:
    // Template values that the piece keeps but does not read: its clips play at their own pace.
    float IdleAnimTime = 1;
    int IdleAnimSpeed = 10;
    int FlyAnimSpeed = 50;
    float ImageAngle = 0;  ///< Added to the heading, so that the picture faces along it.

    void Init(Board* board, ItemType type, ColorType color) override;
    /// Only the colour and the body's picture: its light is for the flight.
    void SetColor(ColorType color) override;
    /// Dresses the body without starting its idle beat, which `Init` starts.
    void SetSprite(int index) override;
    void Brust(Action complete) override;
    bool CheckCombine(ItemType combinetype) const override { return combinetype == ItemType::Butterfly; }
    void CombineBrust(ItemType combinetype, Action complete) override;
    void ResetSprite() override;
    /// The end of a flight. Its trail lingers for `time`.
    void ReStore(float time) override;

    void AnimationIdle() override;
    /// Beats the wings, carrying a piece of the kind `combine` if that is a line, a cross or a bomb. With `bEffect` its
    /// light shines as the template has it and its trail takes the piece's colour.
    void Animation_Fly(ItemType combine, bool bEffect);
    void Animation_Stop();
    /// A butterfly shows no line, whatever it carries.
    void SetLineSprite(ItemType) {}

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    ParticleSystem* Effect = nullptr;  ///< The trail; null when the template has none.
    Color m_ownEffect;
    bool IsIdle = false;  ///< Resting in its cell, between idle beats.
    bool IsFly = false;
};

}  // namespace game
