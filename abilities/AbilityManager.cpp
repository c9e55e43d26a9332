/*
 * Fires lanes of hits along rows, columns and diagonals, runs timed waves of hits, and shakes the
 * pieces. The three lane abilities draw their beam and then pass their directions to FireLanes,
 * which starts one BigShot_Dir routine per direction by way of Shot_Dir. Lanes and Co_Blast count
 * themselves in m_sweeps while they run, and IsSweeping reads that count. Shakes stay out of it.
 */
#include "abilities/AbilityManager.h"

#include <array>

#include "abilities/Hits.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/effects/TwinLineEffect.h"
#include "core/sound/SoundManager.h"
#include "engine/render/SpriteRenderer.h"
#include "match/MatchManager.h"

namespace game {

REGISTER_COMPONENT(AbilityManager);

namespace {

constexpr int kShakeFrames = 6;
constexpr float kLeastShake = 0.02f;
constexpr float kLiftDepth = -2.5f;
constexpr float kLiftStacking = -0.01f;

// Size and sign are drawn apart, so a jolt is always visible and never close to zero. `power` must
// not be below kLeastShake: 0.03 gives 0.02 to 0.03 to either side.
float Jolt(float power) {
    const float sign = Random::Looks().CoinFlip() ? 1 : -1;
    return sign * Random::Looks().Range(kLeastShake, power);
}

void OffsetPieces(const BoardList& cells, Vec2 offset) {
    for (const Board* cell : cells) {
        if (!cell->m_item) continue;
        // Sets x and y outright instead of adding to them, so successive jolts do not pile up and
        // a zero offset ends the shake. z is kept because it orders the pieces in depth.
        Vec3& position = cell->m_item->m_SpriteRender->node().position;
        position = {offset, position.z};
    }
}

}  // namespace

void AbilityManager::OnCreate() {
    m_MatchMgr = MatchManager::Instance();
    m_EffectMgr = EffectManager::Instance();
}

void AbilityManager::Ability_LineX(Board* board, ColorType color) {
    m_EffectMgr->GetTwinLineEffect()->LineXEffect(board->GetBoardPos(), color, 1);
    FireLanes(board, std::array{SQR_DIR::LEFT, SQR_DIR::RIGHT}, kStraightLaneStep);
}

void AbilityManager::Ability_LineY(Board* board, ColorType color) {
    m_EffectMgr->GetTwinLineEffect()->LineYEffect(board->GetBoardPos(), color, 1);
    FireLanes(board, std::array{SQR_DIR::TOP, SQR_DIR::BOTTOM}, kStraightLaneStep);
}

void AbilityManager::Ability_Cross(Board* board, ColorType color) {
    m_EffectMgr->GetTwinLineEffect()->LineCEffect(board->GetBoardPos(), color, 1);
    FireLanes(board, kDiagonals, kDiagonalLaneStep);
}

void AbilityManager::FireLine(ItemType kind, Board* board, ColorType color) {
    if (kind == ItemType::Line_X) Ability_LineX(board, color);
    if (kind == ItemType::Line_Y) Ability_LineY(board, color);
    if (kind == ItemType::Line_C) Ability_Cross(board, color);
}

void AbilityManager::FireLanes(Board* board, std::span<const SQR_DIR> directions, float delay) {
    SoundManager::Instance()->PlayEffect("line");
    // Lanes start at the neighbours, so the firing cell is not hit here. Beyond the edge the
    // neighbour is null and that lane ends at once.
    for (const SQR_DIR dir : directions) StartRoutine(Shot_Dir(board->Neighbour(dir), dir, delay, board->IsJamBoard));
}

Routine AbilityManager::Shot_Dir(Board* board, SQR_DIR dir, float delay, bool jam) {
    return BigShot_Dir(board, dir, delay, jam, false);
}

Routine AbilityManager::BigShot_Dir(Board* board, SQR_DIR dir, float delay, bool jam, bool noWaitOne) {
    // Raised before the first wait, so the sweep counts from its very start. Every way out of the
    // loop must reach the decrement, or the board would never seem settled.
    ++m_sweeps;
    for (Board* cell = board; cell; cell = cell->Neighbour(dir)) {
        // The hit comes before the checks that stop the lane, so the stopping cell is hit too.
        Hit(*cell);
        if (Holds(*cell, ItemType::Spiral)) {
            m_EffectMgr->ItemSpecialEffect(cell->m_item->node().WorldPosition());
            break;
        }
        if (cell->GetPanel(PanelType::S_Tree)) break;
        jam = cell->JamPanelCreateCountinue(jam);
        co_await (noWaitOne && cell == board ? NextFrame() : Seconds(delay));
    }
    --m_sweeps;
}

Routine AbilityManager::Co_Blast(Board* source, std::vector<BoardList> waves) {
    ++m_sweeps;
    for (const BoardList& wave : waves) {
        for (Board* cell : wave) HitFrom(*source, *cell);
        // The last wave is followed by a wait as well, so the sweep ends one interval after its
        // last hits.
        co_await Seconds(kRingInterval);
    }
    --m_sweeps;
}

Routine AbilityManager::Co_Shake(float power) {
    for (int frame = 0; frame < kShakeFrames; ++frame) {
        OffsetPieces(m_MatchMgr->m_ListBoard, {Jolt(power), Jolt(power)});
        co_await NextFrame();
    }
    OffsetPieces(m_MatchMgr->m_ListBoard, Vec2(0));
}

/// Brings a piece in front of the board and of those lifted before it. The caller lowers the count again.
void AbilityManager::Lift(Item& item) {
    // With a count of 0 the piece moves by -2.5, with 1 by -2.51, with 2 by -2.52.
    item.node().position.z += kLiftDepth + kLiftStacking * static_cast<float>(m_MatchMgr->SpecialEffectBurstCount++);
}

void AbilityManager::ResumeMatching() {
    if (m_MatchMgr->m_StepType != StepType::Matching) m_MatchMgr->SetStep(StepType::Matching);
}

}  // namespace game
