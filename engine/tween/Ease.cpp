/*
 * Turns time into eased progress. A family has one formula, for easing in; easing out is that
 * formula turned around, and in-and-out joins two copies of half the size. This rests on the order
 * of the enumerators, so a new family must bring its three forms in the same order.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

#include "engine/base/EnumNames.h"
#include "engine/templates/Props.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// With 1.70158 it dips to about -0.1 near t = 0.42 before it rises to 1.
float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float BounceOut(float t) {
    constexpr float kSteepness = 7.5625f, kUnit = 1 / 2.75f;
    const auto arc = [t](float centre, float floor) { return kSteepness * (t - centre) * (t - centre) + floor; };
    if (t < kUnit) return arc(0, 0);
    if (t < 2 * kUnit) return arc(1.5f * kUnit, 0.75f);
    if (t < 2.5f * kUnit) return arc(2.25f * kUnit, 0.9375f);
    return arc(2.625f * kUnit, 0.984375f);
}

/// The easing-in form of a family, which is named by that form.
float EaseIn(Ease family, float t, bool bothWays) {
    switch (family) {
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::InQuad: return t * t;
        case Ease::InCubic: return t * t * t;
        case Ease::InQuart: return t * t * t * t;
        case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
        // The larger overshoot dips to about -0.2, which the halving in `Evaluate` brings back to
        // -0.1.
        case Ease::InBack: return Back(t, bothWays ? 1.70158f * 1.525f : 1.70158f);
        case Ease::InBounce: return 1 - BounceOut(1 - t);
        default: return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3);
    }
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Makes the ends exact, where `InElastic` would give about -0.0005 at 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // After `Linear` the eases come in threes: in, out, in and out.
    const int form = (static_cast<int>(ease) - 1) % 3;
    // `OutCubic` is 8, so its form is 7 % 3 = 1 and its family is 7, `InCubic`.
    const auto family = static_cast<Ease>(static_cast<int>(ease) - form);
    if (form == 0) return EaseIn(family, t, false);
    if (form == 1) return 1 - EaseIn(family, 1 - t, false);
    // `InOutQuad` gives 0.125 at 0.25 and 0.875 at 0.75.
    return t < 0.5f ? EaseIn(family, 2 * t, true) / 2 : 1 - EaseIn(family, 2 - 2 * t, true) / 2;
}

void Parse(const Props& props, Ease& ease) {
    const std::optional<Ease> named = ParseEnum<Ease>(props.As<std::string>());
    if (!named) props.Fail("expected an ease such as \"OutBack\"");
    ease = *named;
}

}  // namespace engine
