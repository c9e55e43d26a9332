#pragma once

#include <vector>

namespace engine {

class Props;

/// A function through keys with tangents (a cubic Hermite spline), constant beyond its ends.
struct Curve {
    struct Key {
        float time = 0, value = 0, inTangent = 0, outTangent = 0;
    };

    /// The straight line from (0, 0) to (1, 1).
    static Curve Ramp() { return {{{0, 0, 0, 1}, {1, 1, 1, 0}}}; }

    /// A curve without keys is 1 everywhere, which leaves whatever it multiplies alone.
    float Evaluate(float time) const;

    std::vector<Key> keys;
};

/// A list of [time, value, inTangent, outTangent]; keys of only [time, value] are joined by straight lines.
void Parse(const Props& props, Curve& curve);

}  // namespace engine
