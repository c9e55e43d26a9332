/*
 * Plays out the swaps of two special pieces other than rainbows. Each public method captures the
 * swapped pair at the call and starts a routine that first animates the two pieces, then consumes
 * them, reports completion, and fires from the pair's centre. The effects themselves are the plain
 * abilities: butterflies, lanes, wide beams built from twelve lanes, or the rings of a blast.
 * After the pieces are consumed, the routines work from the colours, kinds and cells that the pair
 * has recorded.
 */
#include "abilities/AbilityManager.h"
#include "abilities/Hits.h"
#include "abilities/SwappedPair.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/effects/TwinLineEffect.h"
#include "board/ItemManager.h"
#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"

namespace game {
namespace {

constexpr Vec3 kMergeLift{0, 0, -1};
constexpr float kMotionTime = 0.3f;
// Longer than kMotionTime, so the opening tweens have ended before the pieces are pulled together
// or consumed.
constexpr float kMergeWait = 0.4f;
constexpr float kFrontScale = 2;
constexpr float kBackScale = 0.5f;
constexpr float kSpreadDistance = 0.8f;

constexpr float kBeat = 0.3f;  // Between the stages of a bomb's build-up.
constexpr float kWideBeamSize = 3;
constexpr float kWideLanesFreeze = 0.5f;
constexpr float kBombPairShake = 0.1f;

/// A lane of a wide beam: the neighbour of the centre in which it starts, and the way that it goes.
struct WideLane {
    SQR_DIR start, dir;

    /// A lane beside the middle one starts a cell further back, and has to catch up.
    bool IsFlank() const { return start != dir; }
};

using enum SQR_DIR;

// clang-format off
constexpr WideLane kWidePlus[] = {
    {LEFT, TOP},    {TOP, TOP},       {RIGHT, TOP},
    {LEFT, BOTTOM}, {BOTTOM, BOTTOM}, {RIGHT, BOTTOM},
    {TOP, RIGHT},   {RIGHT, RIGHT},   {BOTTOM, RIGHT},
    {TOP, LEFT},    {LEFT, LEFT},     {BOTTOM, LEFT},
};
// Every straight neighbour starts two flank lanes and every diagonal one starts a middle lane. The
// flanks fill the cells that a single diagonal would leave out between its steps. The centre is in
// none of the lanes.
constexpr WideLane kWideCross[] = {
    {TOP, TOPLEFT},        {LEFT, TOPLEFT},      {TOPLEFT, TOPLEFT},
    {BOTTOM, BOTTOMRIGHT}, {RIGHT, BOTTOMRIGHT}, {BOTTOMRIGHT, BOTTOMRIGHT},
    {TOP, TOPRIGHT},       {RIGHT, TOPRIGHT},    {TOPRIGHT, TOPRIGHT},
    {BOTTOM, BOTTOMLEFT},  {LEFT, BOTTOMLEFT},   {BOTTOMLEFT, BOTTOMLEFT},
};
// clang-format on

}  // namespace

// How the two pieces come together

/// `itemA` grows in front of `itemB`, which shrinks.
void AbilityManager::CombineEffect(Item& itemA, Item& itemB) {
    // Only the growing piece is moved forward, which keeps the shrinking one behind it.
    itemA.node().position += kMergeLift;
    tween::Scale(itemA.node(), kFrontScale, kMotionTime).SetEase(Ease::OutBack);
    tween::Scale(itemB.node(), kBackScale, kMotionTime).SetEase(Ease::OutBack);
}

/// Both grow and part along the line of their swap.
void AbilityManager::StartCombineEffect(Item& itemA, Item& itemB, float size, float dist) {
    const auto spread = [&](Item& item, const Item& other) {
        Node& body = item.node();
        body.position += kMergeLift;
        m_EffectMgr->ItemCombineEffect(body.WorldPosition(), body);
        // Rows are numbered downwards while y grows upwards, hence the swapped operands for y. A
        // piece in row 2 above a partner in row 3 gets (0, 1) and moves up by `dist`. Both pieces
        // must still have their cells.
        const Vec3 away(item.m_Board->X - other.m_Board->X, other.m_Board->Y - item.m_Board->Y, 0);
        tween::Scale(body, size, kMotionTime).SetEase(Ease::OutBack);
        tween::Move(body, body.WorldPosition() + away * dist, kMotionTime).SetEase(Ease::OutBack);
    };
    spread(itemA, itemB);
    // The direction comes from the cells and not from the nodes, so the move already begun by the
    // first piece does not affect the second.
    spread(itemB, itemA);
}

void AbilityManager::EndCombineEffect(Item& itemA, Item& itemB) {
    // Worked out once before either piece moves, so both head for the same point.
    const Vec3 middle = (itemA.node().WorldPosition() + itemB.node().WorldPosition()) / 2.f;
    tween::Move(itemA.node(), middle, kMotionTime).SetEase(Ease::InBack);
    tween::Move(itemB.node(), middle, kMotionTime).SetEase(Ease::InBack);
    SoundManager::Instance()->PlayEffect("swish");
}

Routine AbilityManager::Co_SpreadAndMeet(SwappedPair pair) {
    StartCombineEffect(*pair.a.piece, *pair.b.piece, kFrontScale, kSpreadDistance);
    co_await Seconds(kMergeWait);
    // A piece may have gone during the wait. The motion time is waited for all the same, which
    // keeps the whole at 0.7 seconds.
    if (pair.IsWhole()) EndCombineEffect(*pair.a.piece, *pair.b.piece);
    co_await Seconds(kMotionTime);
}

// With a butterfly

void AbilityManager::Ability_ButterflyButterfly(Action complete) {
    // The empty braces build the pair here, from the swap as it stands at the call. The routine
    // owns that copy, so a later swap cannot change it.
    StartRoutine(Co_Ability_ButterflyButterfly({}, std::move(complete)));
}

Routine AbilityManager::Co_Ability_ButterflyButterfly(SwappedPair pair, Action complete) {
    co_await Co_SpreadAndMeet(pair);
    pair.Consume();
    CallOnce(complete);
    // Each call chooses its own target and does nothing if none is left. A carried butterfly adds
    // no effect on landing, as Land fires only lines, crosses and bombs.
    Ability_Butterfly(pair.Centre(), pair.a.color, ItemType::Butterfly, pair.b.color);
    Ability_Butterfly(pair.Centre(), pair.a.color, ItemType::Butterfly, pair.a.color);
    Ability_Butterfly(pair.Centre(), pair.b.color, ItemType::Butterfly, pair.a.color);
}

void AbilityManager::Ability_LineXButterfly(Action complete) {
    StartRoutine(Co_Ability_Carry({}, ItemType::Line_X, std::move(complete)));
}

void AbilityManager::Ability_LineYButterfly(Action complete) {
    StartRoutine(Co_Ability_Carry({}, ItemType::Line_Y, std::move(complete)));
}

void AbilityManager::Ability_CrossButterfly(Action complete) {
    StartRoutine(Co_Ability_Carry({}, ItemType::Line_C, std::move(complete)));
}

void AbilityManager::Ability_BombButterfly(Action complete) {
    StartRoutine(Co_Ability_Carry({}, ItemType::Bomb, std::move(complete)));
}

Routine AbilityManager::Co_Ability_Carry(SwappedPair pair, ItemType kind, Action complete) {
    co_await Co_SpreadAndMeet(pair);
    pair.Consume();
    CallOnce(complete);
    const SwappedPair::Half& cargo = pair.OfKind(kind);
    // The butterfly wears its own colour and takes the cargo's along for the beam. With a bomb the
    // blast is coloured by the butterfly, and the cargo's colour goes unused.
    Ability_Butterfly(pair.Centre(), pair.PartnerOf(cargo).color, kind, cargo.color);
}

// Lines and crosses

void AbilityManager::Ability_LineLine(ColorType color, Action complete) {
    StartRoutine(Co_Ability_LineLine({}, color, std::move(complete)));
}

Routine AbilityManager::Co_Ability_LineLine(SwappedPair pair, ColorType color, Action complete) {
    CombineEffect(*pair.a.piece, *pair.b.piece);
    co_await Seconds(kMergeWait);
    pair.Consume();
    CallOnce(complete);

    const SwappedPair::Half& row = pair.OfKind(ItemType::Line_X);
    const bool whole = pair.IsWhole();
    // A row and a column are fired whichever two lines were swapped. Each takes the colour of its
    // own piece if the pair is whole, and otherwise both take `color`.
    Ability_LineX(pair.Centre(), whole ? row.color : color);
    Ability_LineY(pair.Centre(), whole ? pair.PartnerOf(row).color : color);
}

void AbilityManager::Ability_CrossLine(ColorType color, Action complete) {
    StartRoutine(Co_Ability_CrossLine({}, color, std::move(complete)));
}

Routine AbilityManager::Co_Ability_CrossLine(SwappedPair pair, ColorType color, Action complete) {
    // The cross is always the piece that grows in front, whichever way the two were swapped.
    const SwappedPair::Half& cross = pair.OfKind(ItemType::Line_C);
    CombineEffect(*cross.piece, *pair.PartnerOf(cross).piece);
    co_await Seconds(kMergeWait);
    pair.Consume();
    CallOnce(complete);

    // Takes the colour of the piece that is not the cross. The cross lanes below use the colour
    // that the caller passed.
    const ColorType lineColor = pair.b.kind == ItemType::Line_C ? pair.a.color : pair.b.color;
    Ability_LineX(pair.Centre(), lineColor);
    Ability_LineY(pair.Centre(), lineColor);
    Ability_Cross(pair.Centre(), color);
}

// With a bomb

void AbilityManager::Ability_BombLine(Action complete) {
    StartRoutine(Co_Ability_WideLanes({}, false, std::move(complete)));
}

void AbilityManager::Ability_BombCross(Action complete) {
    StartRoutine(Co_Ability_WideLanes({}, true, std::move(complete)));
}

Routine AbilityManager::Co_Ability_WideLanes(SwappedPair pair, bool diagonal, Action complete) {
    // These refer into `pair`, which lives in the routine, so they stay valid across the waits.
    const SwappedPair::Half& bomb = pair.OfKind(ItemType::Bomb);
    const SwappedPair::Half& line = pair.PartnerOf(bomb);
    // Set for the whole build-up, 0.7 seconds, and for kWideLanesFreeze after the lanes have
    // started.
    m_MatchMgr->SpecialEffect = true;
    CombineEffect(*line.piece, *bomb.piece);
    co_await Seconds(kMergeWait);
    m_EffectMgr->SignEffect(line.Sprite(), kWarningTime, 1);
    co_await Seconds(kBeat);

    Shake(kShakePower);
    SoundManager::Instance()->PlayEffect("crossbomb");
    Board* centre = pair.Centre();
    if (diagonal) {
        m_EffectMgr->GetTwinLineEffect()->LineCEffect(centre->GetBoardPos(), line.color, kWideBeamSize);
    } else {
        m_EffectMgr->GetTwinLineEffect()->LineXEffect(centre->GetBoardPos(), line.color, kWideBeamSize);
        m_EffectMgr->GetTwinLineEffect()->LineYEffect(centre->GetBoardPos(), line.color, kWideBeamSize);
    }
    pair.Consume();
    CallOnce(complete);

    const float step = diagonal ? kDiagonalLaneStep : kStraightLaneStep;
    for (const WideLane& lane : diagonal ? kWideCross : kWidePlus) {
        // A flank lane for TOP starts at LEFT, level with the centre, while the middle lane starts
        // one row higher. Leaving its first cell after one frame brings the flank to that row, and
        // from there all three advance at the same step. A start beyond the edge is null and gives
        // no lane.
        StartRoutine(BigShot_Dir(centre->Neighbour(lane.start), lane.dir, step, centre->IsJamBoard, lane.IsFlank()));
    }
    // This does not wait for the lanes to finish. They keep the board unsettled through their own
    // count in m_sweeps.
    co_await Seconds(kWideLanesFreeze);
    m_MatchMgr->SpecialEffect = false;
}

void AbilityManager::Ability_BombBomb(int range, Action complete) {
    StartRoutine(Co_Ability_BombBomb({}, range, std::move(complete)));
}

Routine AbilityManager::Co_Ability_BombBomb(SwappedPair pair, int range, Action complete) {
    CombineEffect(*pair.a.piece, *pair.b.piece);
    co_await Seconds(kBeat);
    m_EffectMgr->SignEffect(pair.a.Sprite(), kWarningTime, 1);
    // Three beats pass before the blast: 0.3 seconds to merge, 0.3 of flashing, and 0.3 for the
    // big effect to build up, 0.9 in all.
    co_await Seconds(kBeat);
    const std::array colors{ItemManager::GetColor(pair.a.color), ItemManager::GetColor(pair.b.color)};
    m_EffectMgr->BombBigEffect(pair.Centre()->GetBoardPos(), colors);
    co_await Seconds(kBeat);

    Shake(kBombPairShake);
    SoundManager::Instance()->PlayEffect("bomb");
    pair.Consume();
    CallOnce(complete);
    // Only the rings are used, without the extra tips of a single bomb. The blast counts as a
    // sweep from here on, not during the build-up.
    co_await Co_Blast(pair.Centre(), RingsAround(*pair.Centre(), range));
}

}  // namespace game
