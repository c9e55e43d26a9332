/*
 * Bends a spirit's straight flight from a ghost to a victim by laying a sideways move over it,
 * then leaves it in place until the pool takes it back.
 */
#include "abilities/effects/GhostEffect.h"

#include "board/pieces/special/GhostItem.h"

namespace game {

REGISTER_COMPONENT(GhostEffect);

namespace {

constexpr Vec3 kSpiritLift{0, 0, -1};
constexpr float kFlightTime = 0.5f;

Vec3 Departure(const GhostItem& ghost) {
    if (ghost.m_startPos.empty()) return ghost.node().WorldPosition() + kSpiritLift;
    return Random::Looks().Pick(ghost.m_startPos)->WorldPosition();
}

}  // namespace

void GhostEffect::SetInfo(const GhostItem& start, const Node& end, float /*dis*/, float time) {
    const Vec3 from = Departure(start);
    const Vec3 way = end.WorldPosition() + kSpiritLift - from;
    const Vec3 side(DirectionOf(AngleOf(Vec2(way)) + (Random::Looks().CoinFlip() ? 90.f : -90.f)), 0);

    node().SetWorldPosition(from);
    // The moves are relative, so they add up: the sideways one goes out for 0.25 s and back for
    // 0.25 s, which cancels it and leaves only `way`.
    Sequence(node())
        .Insert(0, tween::Move(node(), way, kFlightTime).SetRelative().SetEase(Ease::Linear))
        .Insert(0, tween::Move(node(), side, kFlightTime / 2).SetRelative())
        .Insert(kFlightTime / 2, tween::Move(node(), -side, kFlightTime / 2).SetRelative());
    SetRestoreTime(time);
}

}  // namespace game
