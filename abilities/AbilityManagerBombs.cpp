/*
 * Sets off the ordinary bomb and the two smaller bonus blasts. The bomb builds its waves in
 * advance and leaves their timing to Co_Blast, while the bonus bomb hits its four straight
 * neighbours at once after a short delay. The bonus cross needs no routine: it passes the delay
 * along with its diagonal hits and completes within the call.
 */
#include "abilities/AbilityManager.h"
#include "abilities/Hits.h"
#include "abilities/effects/EffectManager.h"
#include "abilities/effects/TwinLineEffect.h"
#include "board/ItemManager.h"
#include "core/sound/SoundManager.h"

namespace game {
namespace {

constexpr float kBombFlashTime = 0.1f;
constexpr float kBonusBombSize = 0.7f;
constexpr float kBonusBombDelay = 0.3f;
constexpr float kBonusBombShake = 0.03f;
constexpr float kBonusCrossSize = 0.8f;
constexpr float kBonusCrossDelay = 0.24494897f;

/// The rings, and then one cell beyond the middle of each side.
std::vector<BoardList> BombWaves(Board& centre, int range) {
    std::vector<BoardList> waves = RingsAround(centre, range);
    BoardList tips;
    for (const SQR_DIR dir : kStraights) {
        const BoardList arm = centre.GetBoardDir(dir);
        // The arm begins with the centre itself, so an index equals a distance. With range 2 the
        // tip is arm[3], which needs an arm of at least 4 cells.
        if (std::ssize(arm) > range + 1) tips.push_back(arm[range + 1]);
    }
    // An empty wave would hit nothing and still cost Co_Blast an interval.
    if (!tips.empty()) waves.push_back(std::move(tips));
    return waves;
}

}  // namespace

void AbilityManager::Ability_Bomb(Board* board, Item* item, int range, bool effect, Action complete) {
    StartRoutine(Co_Ability_Bomb(board, item, range, effect, std::move(complete)));
}

Routine AbilityManager::Co_Ability_Bomb(Board* board, Handle<Item> item, int range, bool effect, Action complete) {
    if (effect) m_EffectMgr->SignEffect(item->m_SpriteRender, kBombFlashTime, 1);
    // The colour is read before `complete` runs, because that may put the piece away. Nothing
    // below uses `item`.
    m_EffectMgr->BombEffect(board->GetBoardPos(), ItemManager::GetColor(item->m_Color), 1);
    if (effect) co_await Seconds(kBombFlashTime);

    Shake(kShakePower);
    SoundManager::Instance()->PlayEffect("bomb");
    CallOnce(complete);
    co_await Co_Blast(board, BombWaves(*board, range));
}

void AbilityManager::Ability_BonusBomb(Board* board, Action complete) {
    StartRoutine(Co_Ability_BonusBomb(board, std::move(complete)));
}

Routine AbilityManager::Co_Ability_BonusBomb(Board* board, Action complete) {
    m_EffectMgr->BombEffect(board->GetBoardPos(), ItemManager::GetColor(ColorIn(*board)), kBonusBombSize);
    co_await Seconds(kBonusBombDelay);

    Shake(kBonusBombShake);
    SoundManager::Instance()->PlayEffect("bomb");
    for (const SQR_DIR dir : kStraights) {
        // At the edge of the board a neighbour may be null.
        if (Board* cell = board->Neighbour(dir)) Hit(*cell);
    }
    CallOnce(complete);
}

void AbilityManager::Ability_BonusCross(Board* board, Action complete) {
    m_EffectMgr->GetTwinLineEffect()->LineCEffect(board->GetBoardPos(), ColorIn(*board), kBonusCrossSize);
    SoundManager::Instance()->PlayEffect("line");
    for (const SQR_DIR dir : kDiagonals) {
        Hit(*board);
        if (Board* cell = board->Neighbour(dir)) Hit(*cell, kBonusCrossDelay);
    }
    CallOnce(complete);
}

}  // namespace game
