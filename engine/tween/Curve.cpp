/*
 * Evaluates a curve from the two keys around a time, and reads its keys from props.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

#include "engine/templates/Props.h"

namespace engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 1;
    // The first key later than `time`, so a time that equals a key's starts a segment with t = 0,
    // and `span` is above zero.
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return keys.front().value;
    if (after == keys.end()) return keys.back().value;

    const Key &a = after[-1], &b = *after;
    const float span = b.time - a.time, t = (time - a.time) / span, rest = 1 - t;
    // `Ramp` at 0.25: 0.15625 from the values and 0.09375 from the tangents make 0.25.
    return Lerp(a.value, b.value, t * t * (3 - 2 * t)) + span * t * rest * (a.outTangent * rest - b.inTangent * t);
}

void Parse(const Props& props, Curve& curve) {
    curve.keys.clear();
    for (const Props& entry : props.Items()) {
        Curve::Key key{entry.At(0).As<float>(), entry.At(1).As<float>()};
        if (!curve.keys.empty() && key.time <= curve.keys.back().time) entry.Fail("the keys' times must ascend");
        if (entry.Items().size() > 2) {
            key.inTangent = entry.At(2).As<float>();
            key.outTangent = entry.At(3).As<float>();
        } else if (!curve.keys.empty()) {
            Curve::Key& previous = curve.keys.back();
            // This replaces the previous key's outgoing tangent, even one that was given. [0, 0]
            // and [2, 1] get the slope 0.5.
            key.inTangent = previous.outTangent = (key.value - previous.value) / (key.time - previous.time);
        }
        curve.keys.push_back(key);
    }
}

}  // namespace engine
