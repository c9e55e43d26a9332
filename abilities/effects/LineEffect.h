#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/Enums.h"
#include "core/pool/BaseRestore.h"

namespace game {

enum class LineType { LineX, LineY, CrossLT, CrossRT };

/// A line's beam as one sprite that stretches and fades, with small shots that fly out ahead of it if asked.
///
/// Its children are the beams "LineX", "LineY", "LineCL" and "LineCR", each along its own y axis, the shots "LineShot1"
/// to "LineShot4", and "LineBig_Sprite". Its public fields are template keys.
class LineEffect final : public BaseRestore {
public:
    std::vector<const Sprite*> m_ListLineSpr;      ///< The beams, by colour.
    std::vector<const Sprite*> m_ListLineShotSpr;  ///< The shots, by colour.
    std::vector<const Sprite*> m_ListLineBigSpr;   ///< Big beams, kept for templates; nothing shows them.
    float scale_y = 30, scale_time = 1.2f;
    float scale_y_bonus = 7, scale_time_bonus = 0.6f;
    bool bshot = false;
    float shotmove_small = 1.4f, shottime_small = 0.2f;
    float shotmove = 7, shottime = 0.1f;
    /// Kept for templates that set them; nothing reads them.
    float shotmove_big = 7, shottime_big = 0.8f;

    void Reset(Vec3 pos) { node().SetWorldPosition(pos); }
    void LineXEffect(Vec3 pos, ColorType color);
    void LineYEffect(Vec3 pos, ColorType color);
    /// `bonus` makes the diagonals short.
    void LineCEffect(Vec3 pos, ColorType color, bool bonus);
    void LineShotEffect(ColorType color, LineType line, bool bonus);
    /// The flare of a combination. It leaves returning the effect to the caller.
    void CombineBrust_Sprite(Vec3 pos, ColorType color, bool cross);
    void LineShotBigEffect(Vec3 pos, ColorType color, LineType line);
    Routine ReStore(float time);

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;

private:
    void Fire(std::span<SpriteRenderer* const> beams, Vec3 pos, ColorType color, float length, float time);
    void Shoot(int shot, Vec2 direction, Vec3 end, float time);

    SpriteRenderer* LineX = nullptr;
    SpriteRenderer* LineY = nullptr;
    SpriteRenderer* LineCL = nullptr;
    SpriteRenderer* LineCR = nullptr;
    std::array<SpriteRenderer*, 4> m_shots{};
    Node* LineBig_Sprite = nullptr;
};

}  // namespace game
