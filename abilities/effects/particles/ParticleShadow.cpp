/*
 * Draws dark copies of a particle system's particles through a second system, on a child node
 * added at creation. That system shares the sheet and the choice of space, and `LateUpdate` hands
 * it a changed copy of the particles.
 */
#include "abilities/effects/particles/ParticleShadow.h"

#include "abilities/effects/EffectManager.h"

namespace game {

REGISTER_COMPONENT(ParticleShadow);

namespace {

constexpr float kJustBehind = 0.01f;

}  // namespace

void ParticleShadow::Configure(const Props& props) {
    props.Read("m_Height", m_Height);
    props.Read("m_Size", m_Size);
    props.Read("m_Alpha", m_Alpha);
}

void ParticleShadow::OnCreate() {
    const EffectManager* registry = EffectManager::Instance();
    // Both system pointers stay null here, and `LateUpdate` uses them unchecked.
    if (!registry || !registry->Shadow) return SetEnabled(false);

    m_System = &node().Require<ParticleSystem>();
    m_Particles.reserve(m_System->settings.maxParticles);
    Node& child = node().AddChild("shadow");
    child.position.z = kJustBehind;
    m_Shadow = &child.Add<ParticleSystem>();
    m_Shadow->settings.sheet = m_System->settings.sheet;
    m_Shadow->settings.worldSpace = m_System->settings.worldSpace;
}

void ParticleShadow::LateUpdate() {
    // Working on a copy leaves the source's own particles as they are.
    m_Particles.assign(m_System->Particles().begin(), m_System->Particles().end());
    for (Particle& particle : m_Particles) {
        particle.position.y += m_Height;
        particle.size *= m_Size;
        particle.color = kBlack.WithAlpha(Clamp01(m_Alpha * particle.color.a));
    }
    m_Shadow->SetParticles(m_Particles);
}

}  // namespace game
