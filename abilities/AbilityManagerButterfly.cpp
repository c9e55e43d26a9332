/*
 * Sends butterflies across the board to a chosen cell and sets off what they carry when they land.
 * Ability_Butterfly picks and claims the target, creates the butterfly with its shadow and hits
 * the cell below the start. Fly then animates both, and its completion calls Land, which releases
 * the target, hits it and fires the cargo. The Flight record carries everything between these
 * steps and is copied into the callbacks, so it outlives the call that made it.
 */
#include "abilities/AbilityManager.h"
#include "abilities/Hits.h"
#include "board/pieces/special/BombItem.h"
#include "board/pieces/special/ButterFlyItem.h"
#include "core/sound/SoundManager.h"

namespace game {
namespace {

constexpr Vec3 kFlightLift{0, 0, -1};
constexpr Vec3 kShadowOffset{0, 0, 0.01f};
constexpr float kTakeOffHitDelay = 0.1f;
constexpr float kFlightSpeed = 3;
constexpr float kShortestFlight = 0.8f;
constexpr float kLongestFlight = 1.6f;
constexpr float kArcHeightPerSecond = 2;
constexpr float kShadowScaleAtApex = 0.6f;
constexpr float kLeastMotion = 0.00001f;
constexpr float kTrailLingerTime = 1;

/// A claimed cell takes no hit, lets nothing fall in or out, and attracts no other butterfly.
void SetClaimed(Board& cell, bool claimed) {
    cell.IsItemBrusting = cell.IsPanelBrusting = cell.IsDropAnim = claimed;
}

void Face(ButterFlyItem& butterfly, Vec2 heading) {
    // ImageAngle makes up for the way the sprite faces when it is not rotated.
    butterfly.node().rotation = AngleOf(heading) + butterfly.ImageAngle;
}

}  // namespace

struct AbilityManager::Flight {
    Board* target;
    bool claimed;  ///< False when the target was busy already: its flags are then somebody else's to clear.
    bool jam;
    ItemType combine;
    ColorType combinecolor;
    Handle<ButterFlyItem> butterfly;
    Handle<ButterFlyItem> shadow;
};

void AbilityManager::Ability_Butterfly(Board* bd, ColorType color, ItemType combine, ColorType combinecolor) {
    Board* target = GetFlyTargetBoard(bd->IsJamBoard);
    // Without a target no butterfly is created, and the cell below is not hit either.
    if (!target) return;
    Flight flight{target, !target->IsItemBrusting, bd->IsJamBoard, combine, combinecolor};
    // Claimed before anything else happens, so that butterflies sent off in the same frame choose
    // different cells.
    if (flight.claimed) SetClaimed(*target, true);

    flight.butterfly = static_cast<ButterFlyItem*>(bd->CreateItem(ItemType::Butterfly, color));
    flight.butterfly->Animation_Fly(combine, true);
    flight.butterfly->node().position += kFlightLift;

    if (Board* below = bd->Bottom()) {
        HitTarget(*below, kTakeOffHitDelay);
        if (flight.jam) below->JamPanelCreate();
    }

    flight.shadow = static_cast<ButterFlyItem*>(flight.butterfly->CreateShadow());
    if (flight.shadow) flight.shadow->Animation_Fly(combine, false);
    Fly(flight);
}

void AbilityManager::Fly(const Flight& flight) {
    Node& body = flight.butterfly->node();
    const Vec3 start = body.WorldPosition();
    const Vec3 end = flight.target->GetBoardPos() + kFlightLift;
    // A distance of 1.5 would take 0.5 seconds and is raised to 0.8. A distance of 4 takes 1.33,
    // and one of 9 is cut from 3 to 1.6.
    const float duration = std::clamp(glm::distance(start, end) / kFlightSpeed, kShortestFlight, kLongestFlight);
    SoundManager::Instance()->PlayEffect("butterfly_ready", false, duration);
    Face(*flight.butterfly, end - start);

    const Sequence path(node());
    path.Insert(0, tween::Jump(body, end, kArcHeightPerSecond * duration, 1, duration).SetEase(Ease::InSine));
    if (flight.shadow) {
        Node& shadow = flight.shadow->node();
        shadow.rotation = body.rotation;
        // The shadow moves straight while the body follows an arc. It shrinks to 0.6 by half time
        // and is back at full size on landing.
        path.Insert(0, tween::Move(shadow, end + kShadowOffset, duration).SetEase(Ease::InSine))
            .Insert(0, tween::Scale(shadow, kShadowScaleAtApex, duration / 2).SetEase(Ease::OutSine))
            .Insert(duration / 2, tween::Scale(shadow, 1, duration / 2).SetEase(Ease::InSine));
    }
    path.OnUpdate([flight, last = start]() mutable {
        const Vec3 now = flight.butterfly->node().WorldPosition();
        // `last` only advances when the step is large enough to give a heading. Smaller steps add
        // up until they do, and the butterfly keeps its rotation meanwhile.
        if (glm::distance(now, last) > kLeastMotion) Face(*flight.butterfly, now - std::exchange(last, now));
        if (flight.shadow) flight.shadow->node().rotation = flight.butterfly->node().rotation;
    });
    path.OnComplete([this, flight] { Land(flight); });
    // Land takes this back, so the flight counts as a sweep until it arrives.
    ++m_sweeps;
}

void AbilityManager::Land(const Flight& flight) {
    --m_sweeps;
    Board* target = flight.target;
    // Has to come before the hits below, since a claimed cell takes none.
    if (flight.claimed) SetClaimed(*target, false);
    if (flight.shadow) flight.shadow->DestoryShadow();
    if (flight.jam) target->JamPanelCreate();

    HitForCombo(*target);
    FireLine(flight.combine, target, flight.combinecolor);
    // Holds the handle and not the piece, which may be gone by the time this runs.
    const Action restore = [butterfly = flight.butterfly] {
        if (ButterFlyItem* item = butterfly.Live()) item->ReStore(kTrailLingerTime);
    };
    // A bomb that it carries puts it away as it goes off.
    if (flight.combine == ItemType::Bomb)
        return Ability_Bomb(target, flight.butterfly, BombItem::kRange, false, restore);
    restore();
}

}  // namespace game
