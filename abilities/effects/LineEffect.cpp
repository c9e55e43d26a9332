/*
 * Draws the beams of a line blast by stretching and fading child sprites, and optionally sends
 * small shots outwards. The three beam methods pick the children and measures and hand them to
 * `Fire`, which places the effect, starts the tweens and starts the routine that gives it back to
 * the pool. If `bshot` is set they then call `LineShotEffect`, which moves the shots relative to
 * the effect and so relies on `Fire` having placed it. The flare and the big shot place the effect
 * themselves and use neither.
 */
#include "abilities/effects/LineEffect.h"

#include <string>

#include "abilities/effects/ColorSprites.h"
#include "board/SpriteList.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

REGISTER_COMPONENT(LineEffect);

namespace {

constexpr float kBeamDepth = -1.5f;
constexpr float kBeamLifetime = 1;
// About the square root of 2, so that a beam at 45 degrees reaches as many rows as a straight one:
// a length of 30 becomes 42, which spans about 30 each way.
constexpr float kDiagonalStretch = 1.4f;

constexpr float kShotStart = 0.15f;
constexpr float kShotDepth = -0.5f;
constexpr float kDiagonalShotEndDepth = -1;
// Indexed by shot: the first pair serves a row, the second pair a column.
constexpr std::array<Vec2, 4> kStraightShots{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};
constexpr std::array<Vec2, 4> kDiagonalShots{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

constexpr float kFlareDepth = -2.5f;
constexpr float kFlareStartScale = 0.3f;
constexpr float kFlareDelay = 0.14f;
constexpr float kFlareGrowTime = 0.6f;
constexpr float kFlareHoldTime = 0.3f;
constexpr float kBigShotLifetime = 3;

}  // namespace

void LineEffect::Configure(const Props& props) {
    ReadSpriteList(props, "m_ListLineSpr", m_ListLineSpr);
    ReadSpriteList(props, "m_ListLineShotSpr", m_ListLineShotSpr);
    ReadSpriteList(props, "m_ListLineBigSpr", m_ListLineBigSpr);
    props.Read("scale_y", scale_y);
    props.Read("scale_time", scale_time);
    props.Read("scale_y_bonus", scale_y_bonus);
    props.Read("scale_time_bonus", scale_time_bonus);
    props.Read("bshot", bshot);
    props.Read("shotmove", shotmove);
    props.Read("shottime", shottime);
    props.Read("shotmove_small", shotmove_small);
    props.Read("shottime_small", shottime_small);
    props.Read("shotmove_big", shotmove_big);
    props.Read("shottime_big", shottime_big);
}

void LineEffect::OnCreate() {
    LineX = &node().Child<SpriteRenderer>("LineX");
    LineY = &node().Child<SpriteRenderer>("LineY");
    LineCL = &node().Child<SpriteRenderer>("LineCL");
    LineCR = &node().Child<SpriteRenderer>("LineCR");
    for (std::size_t i = 0; i < m_shots.size(); ++i) {
        m_shots[i] = &node().Child<SpriteRenderer>("LineShot" + std::to_string(i + 1));
    }
    LineBig_Sprite = &node().Child("LineBig_Sprite");
}

void LineEffect::LineXEffect(Vec3 pos, ColorType color) {
    Fire(std::array{LineX}, pos, color, scale_y, scale_time);
    if (bshot) LineShotEffect(color, LineType::LineX, false);
}

void LineEffect::LineYEffect(Vec3 pos, ColorType color) {
    Fire(std::array{LineY}, pos, color, scale_y, scale_time);
    if (bshot) LineShotEffect(color, LineType::LineY, false);
}

void LineEffect::LineCEffect(Vec3 pos, ColorType color, bool bonus) {
    // A bonus swaps the base length but is still stretched: with the defaults, 7 * 1.4 = 9.8
    // instead of 42.
    const float length = kDiagonalStretch * (bonus ? scale_y_bonus : scale_y);
    Fire(std::array{LineCL, LineCR}, pos, color, length, bonus ? scale_time_bonus : scale_time);
    if (bshot) LineShotEffect(color, LineType::CrossLT, bonus);
}

// Only x and y of `pos` count; the depth is fixed. Sprite, colour, scale and active state are all
// set anew because an earlier run of this pooled object leaves its beams faded, scaled to 0 and
// inactive.
void LineEffect::Fire(std::span<SpriteRenderer* const> beams, Vec3 pos, ColorType color, float length, float time) {
    Reset({Vec2(pos), kBeamDepth});
    const Sprite* sprite = SpriteOfColor(m_ListLineSpr, AnyIfNone(color));
    for (SpriteRenderer* beam : beams) {
        Node& shape = beam->node();
        beam->sprite = sprite;
        beam->color = kWhite;
        shape.scale = Vec2(1);
        shape.SetActive(true);
        // The stretch runs for the whole `time` while the fade takes its second half: with 1.2 s,
        // the beam starts to fade at 0.6 s.
        Sequence(shape)
            .Insert(0, tween::Scale(shape, Vec2(1, length), time).SetEase(Ease::Linear))
            .Insert(time / 2, tween::Fade(*beam, 0, time / 2))
            .OnComplete([&shape] {
                shape.scale = Vec2(0);
                shape.SetActive(false);
            });
    }
    StartRoutine(ReStore(kBeamLifetime));
}

// Straight lines use two of the four shots, diagonals use all of them. Both diagonal types are
// treated alike, as both beams of the cross are fired together. `bonus` matters only to diagonals.
void LineEffect::LineShotEffect(ColorType color, LineType line, bool bonus) {
    for (SpriteRenderer* shot : m_shots) shot->sprite = SpriteOfColor(m_ListLineShotSpr, color);

    if (line == LineType::LineX || line == LineType::LineY) {
        const int first = line == LineType::LineX ? 0 : 2;
        for (const int i : {first, first + 1}) {
            Shoot(i, kStraightShots[i], {kStraightShots[i] * shotmove, kShotDepth}, shottime);
        }
    } else if (line == LineType::CrossLT || line == LineType::CrossRT) {
        const float reach = bonus ? shotmove_small : shotmove;
        for (int i = 0; i < std::ssize(m_shots); ++i) {
            // The direction is not normalised, so a reach of 7 ends at 7 in x and 7 in y.
            const Vec3 end(kDiagonalShots[i] * reach, kDiagonalShotEndDepth);
            Shoot(i, kDiagonalShots[i], end, bonus ? shottime_small : shottime);
        }
    }
}

void LineEffect::Shoot(int shot, Vec2 direction, Vec3 end, float time) {
    Node& body = m_shots[shot]->node();
    body.position = {direction * kShotStart, kShotDepth};
    // The rotation is measured from straight up, the way the picture points when unrotated: a shot
    // towards {0, 1} gets 0.
    body.rotation = AngleOf(direction) - AngleOf({0, 1});
    body.SetActive(true);
    tween::LocalMove(body, end, time).SetEase(Ease::Linear).OnComplete([&body] { body.SetActive(false); });
}

// Turns the flare by 45 degrees for a cross. It is shown small at once, waits 0.14 s, grows for
// 0.6 s and holds for 0.3 s. Completion hides only the sprite.
void LineEffect::CombineBrust_Sprite(Vec3 pos, ColorType /*color*/, bool cross) {
    Reset({Vec2(pos), kFlareDepth});
    LineBig_Sprite->SetActive(true);
    LineBig_Sprite->rotation = cross ? 45 : 0;
    LineBig_Sprite->scale = Vec2(kFlareStartScale);
    Sequence(*LineBig_Sprite)
        .AppendInterval(kFlareDelay)
        .Append(tween::Scale(*LineBig_Sprite, 1, kFlareGrowTime).SetEase(Ease::Linear))
        .AppendInterval(kFlareHoldTime)
        .OnComplete([this] { LineBig_Sprite->SetActive(false); });
}

// Places the effect and books its return after 3 s; it starts no sprite or tween of its own.
void LineEffect::LineShotBigEffect(Vec3 pos, ColorType /*color*/, LineType /*line*/) {
    Reset({Vec2(pos), kFlareDepth});
    StartRoutine(ReStore(kBigShotLifetime));
}

Routine LineEffect::ReStore(float time) {
    co_await Seconds(time);
    Restore();
}

}  // namespace game
