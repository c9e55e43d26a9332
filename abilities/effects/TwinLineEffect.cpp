/*
 * Shoots two heads in opposite directions along each chosen line, with optional trails and
 * particles. `OnCreate` gathers the heads once, and `Play` resets and launches those of the lines
 * it is given. All their tweens share one sequence, so a single completion hides the lines and
 * starts the countdown to the pool.
 */
#include "abilities/effects/TwinLineEffect.h"

#include "abilities/effects/ColorSprites.h"
#include "board/ItemManager.h"
#include "board/SpriteList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Ribbon.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

REGISTER_COMPONENT(TwinLineEffect);

namespace {

constexpr float kDepth = -1.5f;
constexpr float kBeamLingerTime = 0.5f;

}  // namespace

void TwinLineEffect::Configure(const Props& props) {
    ReadSpriteList(props, "m_ListLineSpr", m_ListLineSpr);
    props.Read("scale_time", scale_time);
    props.Read("scale_out", scale_out);
    props.Read("move_amount", move_amount);
}

void TwinLineEffect::OnCreate() {
    // Only the sprite is required; a head without a trail or particles gets null there, which
    // `Launch` checks.
    const auto headOf = [](const Node& head) {
        return Head{&head.Require<SpriteRenderer>(), head.GetInChildren<TrailRenderer>(),
                    head.GetInChildren<ParticleSystem>()};
    };
    std::ranges::transform(std::array{"LineX", "LineY", "LineCL", "LineCR"}, lineObjects.begin(),
                           [&](const char* name) {
                               Node& line = node().Child(name);
                               return LineObject{&line, headOf(line.Child("alpha")), headOf(line.Child("beta"))};
                           });
}

void TwinLineEffect::Play(std::span<const LineObject> lines, Vec3 pos, ColorType color, float size) {
    Reset({Vec2(pos), kDepth});
    // Resolved once here, so that all heads of a blast share the same colour even when none was
    // asked for.
    const ColorType shown = AnyIfNone(color);
    const Sequence flight(node());
    for (const LineObject& line : lines) {
        Launch(line.alpha, move_amount, shown, size, flight);
        Launch(line.beta, -move_amount, shown, size, flight);
        line.lineObject->SetActive(true);
    }
    // The return is booked only now, so the effect lasts `scale_time` plus 0.5 s.
    flight.OnComplete([this] {
        ActiveLineObjectAll(false);
        SetRestoreTime(kBeamLingerTime);
    });
}

void TwinLineEffect::Launch(const Head& head, float distance, ColorType color, float size, const Sequence& flight) {
    Node& body = head.display->node();
    // The last flight left the head at its far end, so it has to go back to the middle before it
    // is launched again.
    body.position = Vec3(0);
    body.scale = Vec2(size);
    // Without a sprite list, the head keeps the picture it has.
    if (!m_ListLineSpr.empty()) head.display->sprite = SpriteOfColor(m_ListLineSpr, color);
    flight.Insert(0, tween::LocalMoveY(body, distance, scale_time).SetEase(Ease::OutSine));

    const Color tint = ItemManager::GetColor(color);
    if (head.particle) head.particle->color = tint;
    if (!head.trail) return;
    // `scale_out` is the share of the flight in which the trail fades, placed at its end: with a
    // `scale_time` of 0.5 and a share of 0.4, the fade takes 0.2 s and starts at 0.3 s. The full
    // tint is set first because an earlier fade left the trail at alpha 0. Without a fade, the
    // trail keeps its own alpha.
    if (scale_out > 0) {
        head.trail->color = tint;
        const float fadeTime = scale_time * scale_out;
        flight.Insert(scale_time - fadeTime, tween::Fade(*head.trail, 0, fadeTime).SetEase(Ease::OutQuart));
    } else {
        head.trail->color = tint.WithAlpha(head.trail->color.a);
    }
}

/// Hiding a line also wipes its trails.
void TwinLineEffect::ActiveLineObjectAll(bool active) {
    // Covers all four lines, whichever of them were launched.
    for (const LineObject& line : lineObjects) line.lineObject->SetActive(active);
}

}  // namespace game
