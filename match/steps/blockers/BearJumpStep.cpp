/*
 * Moves the jelly bears and holds the step until they have landed. Step_Play either turns all of
 * them into plain pieces or sends those free to drop through Climb, which swaps a bear with the
 * piece in the cell that feeds its own. The board changes at once and the tweens only catch up
 * with it, so JumpCnt tells Step_Process when to go on to BearSpawn.
 */
#include "match/steps/blockers/BearJumpStep.h"

#include "abilities/effects/EffectManager.h"
#include "board/pieces/objective/JellyBearItem.h"
#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"

namespace game {

namespace {

constexpr float kReplaceTime = 0.3f;
constexpr float kJumpTime = 0.5f;
constexpr float kJumpLift = 0.3f;  ///< The bear passes in front of the other piece.

/// One stretch of the bear along one axis.
struct Squash {
    int axis;
    float start, seconds, scale;
    Ease ease;
};

constexpr Squash kSquashes[] = {
    {1, 0.0f, 0.1f, 0.8f, Ease::InQuart},  {1, 0.1f, 0.3f, 1.1f, Ease::OutQuart}, {1, 0.4f, 0.1f, 1.0f, Ease::InQuart},
    {0, 0.1f, 0.1f, 0.9f, Ease::OutQuart}, {0, 0.4f, 0.1f, 1.0f, Ease::OutQuart},
};

// Both closures keep a reference into the bear's node, so the tween must not run once that node is
// gone.
Tween Stretch(Item& bear, const Squash& squash) {
    float& scale = bear.node().scale[squash.axis];
    const auto get = [&scale] { return scale; };
    const auto set = [&scale](float value) { scale = value; };
    return tween::To(bear, get, set, squash.scale, squash.seconds).SetEase(squash.ease);
}

bool HoldsBear(const Board& cell) {
    return cell.m_item && cell.m_item->m_ItemType == ItemType::JellyBear;
}

void LetGetAway(Board& cell, bool changed) {
    cell.GenItem(ItemType::Normal, cell.m_item->m_Color, false, false, changed);
    SoundManager::Instance()->PlayEffect("bear_goal");
}

}  // namespace

void BearJumpStep::Step_Play() {
    Bears.clear();
    JumpCnt = 0;
    if (MatchMgr->m_CSD->isBearMission && MissionMgr->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0) {
        ReplaceBear();
        return;
    }

    for (Board* cell : MatchMgr->m_ListBoard) {
        if (HoldsBear(*cell) && cell->IsPanelItemDrop()) Climb(*cell);
    }
}

void BearJumpStep::Step_Process() {
    if (JumpCnt <= 0) MatchMgr->SetStep(StepType::BearSpawn);
}

void BearJumpStep::Climb(Board& cell) {
    Board* feeder = cell.GetDropBoard();
    // A warp exit counts as the top even when another cell feeds it. On a conveyer belt the bear
    // neither jumps nor gets away.
    if (!feeder || cell.IsWarpOutBoard) {
        if (!cell.IsConveyerBeltBoard) LetGetAway(cell, false);
    } else if (feeder->m_item && feeder->IsPanelItemDrop() && !HoldsBear(*feeder) &&
               // A bear that jumps down or to the right is met a second time, and may then only get away.
               std::ranges::count(Bears, cell.m_item) == 0) {
        Bears.push_back(cell.m_item);
        ++JumpCnt;
        JellyBearJump(&cell, feeder, [this] { --JumpCnt; });
    }
}

void BearJumpStep::JellyBearJump(Board* board, Board* top_board, Action complete) {
    SoundManager::Instance()->PlayEffect("bear_jump");
    // Taken before the swap, because afterwards board->m_item is the other piece.
    const Handle<JellyBearItem> bear = dynamic_cast<JellyBearItem&>(*board->m_item);
    bear->node().position.z -= kJumpLift;
    std::swap(board->m_item, top_board->m_item);

    const Sequence jump(MatchMgr->node());
    for (const Squash& squash : kSquashes) jump.Insert(squash.start, Stretch(*bear, squash));
    for (Board* cell : {board, top_board}) {
        cell->m_item->m_Board = cell;
        const Vec3 place = cell->GetBoardPos();
        jump.Insert(0, tween::MoveX(cell->m_item->node(), place.x, kJumpTime).SetEase(Ease::InOutBack))
            .Insert(0, tween::MoveY(cell->m_item->node(), place.y, kJumpTime).SetEase(Ease::InOutBack));
    }
    jump.OnComplete([bear, board, top_board, complete = std::move(complete)] {
        board->IsMatchingCheck = true;
        top_board->IsMatchingCheck = true;
        // The bear may have reached the top and been replaced in the same run, while this jump was
        // still playing. The callback below runs regardless, or JumpCnt would never get back to 0.
        if (bear.Live()) {
            bear->ResetPosition();
            bear->PlayEffect();
            bear->PlayJump();
        }
        complete();
    });
}

void BearJumpStep::ReplaceBear(Action complete) {
    JumpCnt = 0;
    for (Board* cell : MatchMgr->m_ListBoard) {
        if (!HoldsBear(*cell)) continue;
        LetGetAway(*cell, true);
        EffectManager::Instance()->BonusItemChangeEffect(cell->GetBoardPos());
        ++JumpCnt;
    }

    if (JumpCnt == 0) {
        CallOnce(complete);
        return;
    }
    // One timer serves all the bears: with three replaced, JumpCnt stays at 3 for 0.3 s and then
    // drops straight to 0, which lets Step_Process go on.
    MatchMgr->Invoke(kReplaceTime, [this, complete = std::move(complete)] {
        JumpCnt = 0;
        if (complete) complete();
    });
}

}  // namespace game
