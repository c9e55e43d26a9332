/*
 * Runs a particle effect in steps of `Time::kStep`. Play arms the clock; each Animate then moves
 * and ages the living particles, drops the expired ones and lets RunEmission work out how many to
 * add through Emit. Emission comes last, so new particles first move in the following step. Draw
 * changes nothing and shows the particles as the last step left them.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/resources/Sprite.h"
#include "engine/scene/Engine.h"
#include "engine/templates/Props.h"

namespace engine {

void ParticleSystem::Play() {
    if (m_emitting) return;
    m_emitting = m_burstDue = true;
    // The clock starts below zero: with a delay of 0.5, nothing is emitted until half a second has
    // brought it past 0.
    m_clock = -settings.delay;
    m_owed = 0;
}

void ParticleSystem::Emit(int count) {
    if (!Engine::Current().HasLooks()) return;
    const FloatRange& arc = settings.direction;
    const float phase = Random::Looks().Range(0.f, 1.f);
    // If the cap ends the loop early, an even spread keeps the spacing of the full `count` and
    // leaves a gap.
    for (int i = 0; i < count && std::ssize(m_particles) < settings.maxParticles; ++i) {
        // An arc of 0 to 360, a count of 4 and a phase of 0.5 give 45, 135, 225 and 315. Dividing
        // by `count`, not `count - 1`, keeps the first and last from meeting on a full circle.
        const float even = Lerp(arc.low, arc.high, (static_cast<float>(i) + phase) / static_cast<float>(count));
        m_particles.push_back(Spawn(settings.evenSpread ? even : arc.Draw(Random::Looks())));
    }
}

Particle ParticleSystem::Spawn(float direction) const {
    Random& random = Random::Looks();
    const Vec2 heading = DirectionOf(direction);
    const Vec2 inBox = settings.box * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};

    Particle particle;
    particle.position = heading * settings.radius.Draw(random) + inBox;
    particle.velocity = heading * settings.speed.Draw(random);
    // At least one step, so that a drawn lifetime of 0 does not make Age divide by zero.
    particle.lifetime = std::max(settings.lifetime.Draw(random), Time::kStep);
    particle.startSize = settings.size.Draw(random);
    particle.rotation = settings.rotation.Draw(random) + (settings.alignToMotion ? direction : 0);
    particle.spin = settings.spin.Draw(random);
    particle.startColor = settings.colors.empty() ? color : color * random.Pick(settings.colors);
    particle.frame = settings.frame.Draw(random);
    // The drawn values are in the node's space. Converting them once, at birth, is what frees the
    // particle's position from the node's later movement.
    if (settings.worldSpace) {
        const Affine placement = node().WorldPlacement();
        particle.position = placement * particle.position;
        particle.velocity = placement.Direction(particle.velocity);
        particle.startSize *= glm::length(placement.xAxis);
        if (settings.alignToMotion) particle.rotation += AngleOf(placement.xAxis);
    }
    // Gives size and colour their values for age 0, as the particle may be drawn before a step
    // ages it.
    Age(particle);
    return particle;
}

// Works from the start values, not from the last step's result, so the curves and tints do not
// compound.
void ParticleSystem::Age(Particle& particle) const {
    const float t = particle.age / particle.lifetime;
    particle.size = particle.startSize * settings.sizeOverLife.Evaluate(t);
    particle.color = particle.startColor * Lerp(kWhite, settings.endTint, t);
    particle.color.a *= Clamp01(settings.alphaOverLife.Evaluate(t));
    if (settings.animateSheet) particle.frame = Lerp(settings.frame.low, settings.frame.high, t);
}

void ParticleSystem::Animate() {
    if (!m_particles.empty()) {
        // Gravity is given in the node's units, so world-space particles need it scaled: at a node
        // scale of 2, a gravity of 5 pulls with 10.
        const float unit = settings.worldSpace ? glm::length(node().WorldPlacement().xAxis) : 1;
        const Vec2 pull(0, -settings.gravity * unit * Time::kStep);
        // Exponential decay cannot reverse the velocity, however great the drag. A drag of 2
        // leaves exp(-2), about 14%, after a second.
        const float kept = std::exp(-settings.drag * Time::kStep);
        for (Particle& particle : m_particles) {
            const Vec2 before = std::exchange(particle.velocity, particle.velocity * kept + pull);
            particle.position += particle.velocity * Time::kStep;
            particle.rotation += particle.spin * Time::kStep;
            // Drag only shortens the velocity, so without gravity the heading stays as it was.
            // Adding the change in heading, rather than setting the angle, preserves the drawn
            // rotation and the spin.
            if (settings.alignToMotion && pull.y != 0)
                particle.rotation += AngleOf(particle.velocity) - AngleOf(before);
            particle.age += Time::kStep;
            Age(particle);
        }
        std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    }
    if (m_emitting) RunEmission();
}

void ParticleSystem::RunEmission() {
    m_clock += Time::kStep;
    if (m_clock <= 0) return;
    if (std::exchange(m_burstDue, false)) Emit(settings.burst);

    // Fractions carry over: at 0.4 particles a step, the third step reaches 1.2, emits one and
    // keeps 0.2.
    m_owed += settings.rate * Time::kStep;
    const float due = std::floor(m_owed);
    m_owed -= due;
    if (due > 0) Emit(static_cast<int>(due));

    if (m_clock < settings.duration) return;
    m_clock = 0;
    // A loop begins again with a burst on the next step. The delay is not repeated, as the clock
    // restarts at 0.
    m_emitting = m_burstDue = settings.loop;
}

void ParticleSystem::Draw(const DrawContext& context) {
    if (settings.sheet.empty() || context.flat > 0) return;
    // World-space particles are already placed, so they take only their depth from the node.
    const Affine space =
        settings.worldSpace ? Affine{.origin = Vec3(0, 0, context.placement.origin.z)} : context.placement;
    const int frames = static_cast<int>(settings.sheet.size());
    for (const Particle& particle : m_particles) {
        constexpr float kRoundingSlack = 1e-3f;  // 7 / 12 of twelve frames is the seventh, not just before it.
        // Of twelve frames, 0.5 picks index 6; 1 would give 12, which the clamp below brings back
        // to 11.
        const int frame = static_cast<int>(particle.frame * static_cast<float>(frames) + kRoundingSlack);
        const Sprite* sprite = settings.sheet[std::clamp(frame, 0, frames - 1)];
        if (!sprite) continue;
        const Affine placement =
            space * Affine::From(Vec3(particle.position, 0), particle.rotation, Vec2(particle.size));
        // Dividing by the width makes the rectangle 1 wide, so that the particle's size is its
        // width: 64 by 32 becomes 1 by 0.5.
        context.list.AddSprite(*sprite, placement, Rect::Around(Vec2(0), sprite->size / sprite->size.x),
                               PaintFor(context, particle.color));
    }
}

void ParticleSystem::Configure(const Props& props) {
    Graphic::Configure(props);
    props.Read("sheet", settings.sheet);
    props.Read("frame", settings.frame);
    props.Read("animateSheet", settings.animateSheet);
    props.Read("playOnEnable", settings.playOnEnable);
    props.Read("loop", settings.loop);
    props.Read("worldSpace", settings.worldSpace);
    props.Read("delay", settings.delay);
    props.Read("duration", settings.duration);
    props.Read("burst", settings.burst);
    props.Read("rate", settings.rate);
    props.Read("maxParticles", settings.maxParticles);
    props.Read("radius", settings.radius);
    props.Read("box", settings.box);
    props.Read("direction", settings.direction);
    props.Read("evenSpread", settings.evenSpread);
    props.Read("lifetime", settings.lifetime);
    props.Read("speed", settings.speed);
    props.Read("size", settings.size);
    props.Read("rotation", settings.rotation);
    props.Read("spin", settings.spin);
    props.Read("alignToMotion", settings.alignToMotion);
    props.Read("gravity", settings.gravity);
    props.Read("drag", settings.drag);
    props.Read("colors", settings.colors);
    props.Read("endTint", settings.endTint);
    props.Read("sizeOverLife", settings.sizeOverLife);
    props.Read("alphaOverLife", settings.alphaOverLife);
}

void ParticleSystem::OnEnable() {
    if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    // Play does nothing while emission runs, so without this a system enabled again would carry on
    // with its old clock.
    Stop();
    Clear();
}

}  // namespace engine
