#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/render/ParticleSystem.h"

namespace game {

/// Gives the particles of its node's system dark copies, if the effect registry's `Shadow` switch is on when the
/// node is made.
///
/// Template keys: `m_Height`, `m_Size`, `m_Alpha`.
class ParticleShadow final : public Component {
public:
    float m_Height = 0.2f;  ///< Added to each particle's y.
    float m_Size = 0.9f;    ///< Multiplies its size,
    float m_Alpha = 0.5f;   ///< and its alpha.

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void LateUpdate() override;

private:
    ParticleSystem* m_Shadow = nullptr;
    ParticleSystem* m_System = nullptr;
    std::vector<Particle> m_Particles;
};

}  // namespace game
