#pragma once

#include <array>

#include "core/Enums.h"
#include "core/pool/BaseRestore.h"

namespace game {

/// The parts of an `ItemEffect`, as flags.
enum class ItemEffectType { Shine = 1, Ring = 2, Powder = 4, Flash = 8 };

constexpr ItemEffectType operator|(ItemEffectType a, ItemEffectType b) {
    return static_cast<ItemEffectType>(static_cast<int>(a) | static_cast<int>(b));
}

/// A sparkle in a piece's colour, of up to four parts: the particle systems "Shine", "Ring", "Powder" and "Flash".
class ItemEffect final : public BaseRestore {
public:
    /// `ColorType::None` is white.
    void Play(Vec3 pos, ItemEffectType effect, ColorType color, float scale);
    void Reset(Vec3 pos);

protected:
    void OnCreate() override;

private:
    std::array<ParticleSystem*, 4> m_parts{};  ///< In the order of their flags.
};

}  // namespace game
