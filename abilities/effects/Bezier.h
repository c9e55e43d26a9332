#pragma once

#include <array>

#include "core/Prelude.h"

namespace game {

/// Bezier curves: the quadratic and cubic forms for any vector, and a cubic curve that keeps its coefficients for as
/// long as its points stay put. `t` is never clamped.
class Bezier {
public:
    Vec3 p0{0};    ///< The start.
    Vec3 p1{0};    ///< The first handle, relative to the start.
    Vec3 p2{0};    ///< The second handle, relative to the end.
    Vec3 p3{0};    ///< The end.
    float ti = 0;  ///< Free for the curve's user.

    Bezier() = default;
    Bezier(Vec3 v0, Vec3 v1, Vec3 v2, Vec3 v3) : p0(v0), p1(v1), p2(v2), p3(v3) {}

    Vec3 GetPointAtTime(float t);

    template <class Vector>
    static Vector Bezier2(Vector start, Vector control, Vector end, float t) {
        return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
    }

    template <class Vector>
    static Vector Bezier3(Vector s, Vector st, Vector et, Vector e, float t) {
        return s + t * (3.f * (st - s) + t * (3.f * (s + et) - 6.f * st + t * (3.f * (st - et) - s + e)));
    }

private:
    void CheckConstant();
    void SetConstant();

    std::array<Vec3, 4> m_cachedFor{};
    Vec3 A{0}, B{0}, C{0};  ///< The coefficients of t³, t² and t.
};

}  // namespace game
