/*
 * Builds one sequence that carries the piece and, if there is one, its shadow, so both land
 * together.
 */
#include "board/pieces/Toss.h"

#include "board/pieces/Item.h"

namespace game {

namespace {

constexpr float kPeakScale = 1.5f;
constexpr float kShadowPeakScale = 0.8f;
constexpr Vec3 kShadowOffset{0, 0, 0.01f};

void Swell(const Sequence& flight, Node& node, float peak, const TossPath& path) {
    // A flight of 0.8 s peaks at 0.4 s.
    const float half = path.seconds / 2;
    flight.Insert(0, tween::Scale(node, peak, half).SetEase(Ease::OutCubic))
        .Insert(half, tween::Scale(node, path.endScale, half).SetEase(Ease::InCubic));
}

}  // namespace

Sequence Toss(Item& piece, const TossPath& path) {
    // A scale or move tween left from before would fight the flight over the same node.
    tween::Kill(piece.node());
    const Sequence flight(piece.node());
    Swell(flight, piece.node(), kPeakScale, path);
    flight.Insert(0, tween::Jump(piece.node(), path.target, path.height, 1, path.seconds));

    // Held by handle, since the shadow may be gone by the time the callback runs.
    if (const Handle<Item> shadow = piece.CreateShadow()) {
        shadow->SyncShadow(&piece);
        Swell(flight, shadow->node(), kShadowPeakScale, path);
        flight.Insert(0, tween::Move(shadow->node(), path.target + kShadowOffset, path.seconds).SetEase(Ease::Linear))
            .AppendCallback([shadow] {
                if (shadow.Live()) shadow->DestoryShadow();
            });
    }
    return flight;
}

}  // namespace game
