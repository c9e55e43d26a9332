/*
 * Runs the particle systems on a node's children as one effect. The public calls stop whatever
 * still runs, move the node, set a variant, a scale or colours where asked, start the systems, and
 * then work out how long the effect lasts and give that to `SetRestoreTime`. `OnCreate` collects
 * the systems together with their own colours, so that tinting can be undone when the effect is
 * disabled.
 */
#include "abilities/effects/particles/ParticleManager.h"

#include "core/util/Debug.h"
#include "engine/render/ParticleSystem.h"

namespace game {

REGISTER_COMPONENT(ParticleManager);

void ParticleManager::Configure(const Props& props) {
    props.Read("m_One_MatSystem", m_One_MatSystem);
    props.Read("m_ImageTotalCnt", m_ImageTotalCnt);
    props.Read("m_ImageBundleCnt", m_ImageBundleCnt);
    props.Read("m_ImageRandom", m_ImageRandom);
    props.Read("m_ImageRandomCnt", m_ImageRandomCnt);
}

void ParticleManager::OnCreate() {
    for (const Node* child : node().Children()) {
        if (auto* system = child->Get<ParticleSystem>()) {
            // The two lists grow together, so an index means the same system in both; `Tint` and
            // `OnDisable` depend on that.
            m_ListParticle.push_back(system);
            baseColors.push_back(system->color);
        }
    }
}

// Here rather than in `Restore`, because a stage's end takes effects back without asking them.
void ParticleManager::OnDisable() {
    for (std::size_t i = 0; i < baseColors.size(); ++i) m_ListParticle[i]->color = baseColors[i];
}

void ParticleManager::Play(Vec3 pos, int tex_index, float z) {
    Prepare(pos, z);
    if (m_One_MatSystem) OneMatSystem(tex_index);
    Play();
}

void ParticleManager::Play(Vec3 pos, float size, float z) {
    Prepare(pos, z);
    for (ParticleSystem* system : m_ListParticle) system->node().scale = Vec2(size);
    Play();
}

void ParticleManager::Play(Vec3 pos, Color color, float size, float z) {
    // Colours come first because the call below already starts the systems.
    Tint({&color, 1});
    Play(pos, size, z);
}

void ParticleManager::Play(Vec3 pos, std::span<const Color> colors, float z) {
    Prepare(pos, z);
    if (!colors.empty()) Tint(colors);
    Play();
}

void ParticleManager::PlayOne(Vec3 pos, int index, float z) {
    Prepare(pos, z);
    // An index outside the list starts nothing, but the time to return is still set below, from
    // all the systems.
    if (index >= 0 && index < std::ssize(m_ListParticle)) m_ListParticle[index]->Play();
    ParticleDestroy();
}

void ParticleManager::Prepare(Vec3 pos, float z) {
    for (ParticleSystem* system : m_ListParticle) system->Stop();
    node().SetWorldPosition(pos + Vec3(0, 0, z));
}

void ParticleManager::Play() {
    for (ParticleSystem* system : m_ListParticle) system->Play();
    ParticleDestroy();
}

void ParticleManager::OneMatSystem(int tex_index) {
    // The frames are then left as they were, and the caller still plays the effect.
    if (m_ListParticle.empty() || m_ImageTotalCnt < 1 || m_ImageBundleCnt < 1) {
        Debug::LogError("EffectManager Setting " + node().name);
        return;
    }
    const float unit = 1.f / static_cast<float>(m_ImageTotalCnt);
    const int start = tex_index * m_ImageBundleCnt;

    // The very end of a drawn range already belongs to the next variant.
    constexpr float kShortOfNext = 0.01f;
    for (int i = 0; i < std::ssize(m_ListParticle); ++i) {
        FloatRange& frame = m_ListParticle[i]->settings.frame;
        if (m_ImageRandom) {
            const float low = unit * static_cast<float>(start);
            // With 24 frames, 4 to a variant and 4 to draw from, variant 2 starts at frame 8 and
            // draws from 8/24 up to just under 12/24.
            const bool fits = start + m_ImageRandomCnt <= m_ImageTotalCnt;
            constant = fits ? unit * static_cast<float>(start + m_ImageRandomCnt) : low;
            frame = {low, constant > low ? constant - unit * kShortOfNext : low};
        } else {
            // Past the end of the sheet a system takes its place in the list instead.
            constant = start + i > m_ImageTotalCnt ? static_cast<float>(i) : unit * static_cast<float>(start + i);
            frame = {constant, constant};
        }
    }
}

void ParticleManager::Tint(std::span<const Color> colors) {
    for (std::size_t i = 0; i < m_ListParticle.size(); ++i) {
        // With two colours, systems 0, 2 and 4 get the first and 1 and 3 the second. `colors` must
        // not be empty, or the remainder would divide by zero.
        m_ListParticle[i]->color = colors[i % colors.size()].WithAlpha(baseColors[i].a);
    }
}

void ParticleManager::ParticleDestroy() {
    DestroyItem = 0;
    for (const ParticleSystem* system : m_ListParticle) {
        const ParticleSettings& settings = system->settings;
        // A particle born at the very end of the emission can live the longest: delay 0.5,
        // duration 1 and a lifetime of up to 2 make 3.5.
        particletime = settings.delay + settings.duration + settings.lifetime.high;
        DestroyItem = std::max(DestroyItem, particletime);
    }
    SetRestoreTime(DestroyItem);
}

}  // namespace game
