#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/Enums.h"
#include "core/pool/BaseRestore.h"

namespace engine {
class TrailRenderer;
}

namespace game {

/// The picture of a line being cleared: two heads fly apart, dragging trails in the piece's colour. It neither drives
/// nor waits for the hits. `ColorType::None` shows any colour.
///
/// Its lines are the nodes "LineX", "LineY", "LineCL" and "LineCR", each with the heads "alpha" and "beta" on its own
/// y axis. Template keys: `m_ListLineSpr`, `scale_time`, `scale_out`, `move_amount`.
class TwinLineEffect final : public BaseRestore {
public:
    std::vector<const Sprite*> m_ListLineSpr;  ///< The heads, by colour.
    float scale_time = 1;                      ///< How long they fly.
    float scale_out = 0.6f;                    ///< The last part of that time, during which the trails fade.
    float move_amount = 10;                    ///< How far they fly.

    void LineXEffect(Vec3 pos, ColorType color, float size) { Play({&lineObjects[0], 1}, pos, color, size); }
    void LineYEffect(Vec3 pos, ColorType color, float size) { Play({&lineObjects[1], 1}, pos, color, size); }
    void LineCEffect(Vec3 pos, ColorType color, float size) { Play({&lineObjects[2], 2}, pos, color, size); }
    void Reset(Vec3 pos) { node().SetWorldPosition(pos); }

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;
    void OnEnable() override { ActiveLineObjectAll(false); }

private:
    struct Head {
        SpriteRenderer* display = nullptr;
        TrailRenderer* trail = nullptr;      ///< May be absent,
        ParticleSystem* particle = nullptr;  ///< and so may this.
    };
    struct LineObject {
        Node* lineObject = nullptr;
        Head alpha, beta;
    };

    void Play(std::span<const LineObject> lines, Vec3 pos, ColorType color, float size);
    void Launch(const Head& head, float distance, ColorType color, float size, const Sequence& flight);
    void ActiveLineObjectAll(bool active);

    std::array<LineObject, 4> lineObjects;
};

}  // namespace game
