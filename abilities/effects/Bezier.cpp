/*
 * Evaluates a cubic curve by Horner's scheme, recomputing its coefficients only when a point has
 * moved.
 */
#include "abilities/effects/Bezier.h"

namespace game {
namespace {

bool Coincide(Vec3 a, Vec3 b) {
    constexpr float kSquaredTolerance = 1e-10f;
    return glm::dot(a - b, a - b) < kSquaredTolerance;
}

}  // namespace

Vec3 Bezier::GetPointAtTime(float t) {
    CheckConstant();
    return p0 + t * (C + t * (B + t * A));
}

void Bezier::CheckConstant() {
    const std::array points{p0, p1, p2, p3};
    if (std::ranges::equal(points, m_cachedFor, Coincide)) return;
    m_cachedFor = points;
    SetConstant();
}

// The coefficients are chosen so that t = 1 gives p0 + A + B + C = p3.
void Bezier::SetConstant() {
    C = 3.f * p1;
    B = 3.f * ((p3 + p2) - (p0 + p1)) - C;
    A = p3 - p0 - C - B;
}

}  // namespace game
