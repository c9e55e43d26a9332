#pragma once

#include <span>
#include <vector>

#include "engine/base/Random.h"
#include "engine/render/Graphic.h"
#include "engine/tween/Curve.h"

namespace engine {

struct Particle {
    Vec2 position{0};
    Vec2 velocity{0};
    float age = 0, lifetime = 1;
    float startSize = 1, size = 1;
    float rotation = 0, spin = 0;
    Color startColor, color;
    float frame = 0;  ///< The place on the sheet, from 0 to 1.
};

/// How particles are born and how they change. The fields' names are the template keys; lengths are in the node's
/// units, times in seconds and angles in degrees.
struct ParticleSettings {
    std::vector<const Sprite*> sheet;
    FloatRange frame{0, 1};     ///< A particle shows one place of the sheet, drawn from this range.
    bool animateSheet = false;  ///< It runs through that range during its life instead.

    bool playOnEnable = false;
    bool loop = false;
    bool worldSpace = false;  ///< Particles stay behind when the node moves.
    float delay = 0;
    float duration = 0.1f;  ///< Of the emission.
    int burst = 0;          ///< Particles at the start of the emission.
    float rate = 0;         ///< Particles a second during it.
    int maxParticles = 128;

    FloatRange radius{0, 0};  ///< Particles are born this far out along their direction,
    Vec2 box{0};              ///< anywhere within a box of this size.
    FloatRange direction{0, 360};
    bool evenSpread = false;  ///< A burst's directions are spaced evenly.

    FloatRange lifetime{1, 1};
    FloatRange speed{0, 0};
    FloatRange size{1, 1};  ///< The width; the height follows from the sprite.
    FloatRange rotation{0, 0};
    FloatRange spin{0, 0};
    bool alignToMotion = false;
    float gravity = 0;  ///< Downward acceleration.
    float drag = 0;     ///< The rate at which speed is lost, a second.

    std::vector<Color> colors;  ///< Each particle takes one of these, times the system's `color`.
    Color endTint;              ///< Its colour is multiplied by more and more of this as it ages.
    Curve sizeOverLife;
    Curve alphaOverLife;
};

/// Emits, moves and draws particles. `color` is their start colour. They are looks only: nothing is simulated when
/// the engine runs without looks, and deactivation clears them.
class ParticleSystem final : public Graphic {
public:
    ParticleSettings settings;

    /// Starts the emission, unless it is running.
    void Play();
    /// Ends the emission; particles live out their lives.
    void Stop() { m_emitting = false; }
    void Clear() { m_particles.clear(); }
    void Emit(int count);
    bool IsEmitting() const { return m_emitting; }

    std::span<const Particle> Particles() const { return m_particles; }
    void SetParticles(std::span<const Particle> particles) { m_particles.assign(particles.begin(), particles.end()); }

    void Draw(const DrawContext& context) override;

protected:
    void Configure(const Props& props) override;
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;

private:
    void RunEmission();
    Particle Spawn(float direction) const;
    void Age(Particle& particle) const;

    std::vector<Particle> m_particles;
    float m_clock = 0;
    float m_owed = 0;
    bool m_emitting = false;
    bool m_burstDue = false;
};

}  // namespace engine
