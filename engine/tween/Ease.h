#pragma once

namespace engine {

class Props;

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};
// clang-format on

/// The progress at time `t` of [0, 1]: exactly 0 at the start and exactly 1 at the end.
float Evaluate(Ease ease, float t);

/// By name, such as "OutBack".
void Parse(const Props& props, Ease& ease);

}  // namespace engine
