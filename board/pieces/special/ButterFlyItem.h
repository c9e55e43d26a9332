#pragma once

#include "board/pieces/special/GlowingItem.h"

namespace game {

/// Sends a butterfly to the cell where a hit helps most. The one that flies is a second piece of this kind, which no
/// cell holds.
///
/// Template key: `ImageAngle`.
class ButterFlyItem final : public GlowingItem {
public:
    float ImageAngle = 0;  ///< Added to the heading, so that the picture faces along it.

    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(Action complete) override;
    bool CheckCombine(ItemType combinetype) const override { return combinetype == ItemType::Butterfly; }
    void CombineBrust(ItemType combinetype, Action complete) override;
    void ResetSprite() override;
    /// The end of a flight. Its trail lingers for `time`.
    void ReStore(float time) override;

    void AnimationIdle() override;
    /// Beats the wings, carrying a piece of the kind `combine` if that is a line, a cross or a bomb.
    void Animation_Fly(ItemType combine, bool bEffect);
    void Animation_Stop();
    /// A butterfly shows no line, whatever it carries.
    void SetLineSprite(ItemType) {}

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    ParticleSystem* Effect = nullptr;  ///< The trail.
    Color m_ownEffect;
    Node* m_impact = nullptr;
    bool IsIdle = false;  ///< Resting in its cell, between idle beats.
    bool IsFly = false;
};

}  // namespace game
