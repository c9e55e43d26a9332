#pragma once

#include <span>
#include <vector>

#include "core/pool/BaseRestore.h"

namespace game {

/// Plays the particle systems on its node's children as one effect, and returns to the pool when the last particle
/// can have died. Systems further down are not its business: they keep their colours and start themselves.
///
/// The sheets of its systems are divided alike into variants, such as the six colours. `z` is added to the depth.
/// Template keys: `m_One_MatSystem` and the four `m_Image` fields.
class ParticleManager final : public BaseRestore {
public:
    std::vector<ParticleSystem*> m_ListParticle;
    bool m_One_MatSystem = true;  ///< The effect has variants.
    int m_ImageTotalCnt = 0;      ///< Frames in the sheet,
    int m_ImageBundleCnt = 0;     ///< and in one variant.
    bool m_ImageRandom = false;   ///< Each particle draws a frame. Otherwise the systems show consecutive ones.
    int m_ImageRandomCnt = 0;     ///< The frames that it draws from.
    float DestroyItem = 0;        ///< How long the latest play lasts.
    float particletime = 0;       ///< How long its last system lasts.
    float constant = 0;           ///< The place on the sheet that the latest variant chose, for a look at it.

    /// A variant beyond the sheet shows its last frames.
    void Play(Vec3 pos, int tex_index, float z);
    void Play(Vec3 pos, float size, float z);
    /// Tinting leaves each system its own alpha.
    void Play(Vec3 pos, Color color, float size, float z);
    /// Deals the colours over the systems in turn. With none the effect keeps its own.
    void Play(Vec3 pos, std::span<const Color> colors, float z);
    /// Only the system at that place in the list, if there is one.
    void PlayOne(Vec3 pos, int index, float z);

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnDisable() override;

private:
    void Prepare(Vec3 pos, float z);
    void Play();
    void OneMatSystem(int tex_index);
    void Tint(std::span<const Color> colors);
    void ParticleDestroy();

    std::vector<Color> baseColors;
};

}  // namespace game
