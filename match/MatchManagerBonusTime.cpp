#include "abilities/effects/EffectManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/Saturating.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/Sides.h"
#include "match/steps/MatchingStep.h"
#include "screens/hud/UI_ThreeMatch.h"

namespace game {
namespace {

constexpr float kPraiseTime = 0.8f;
constexpr float kPauseBeforeBanner = 0.3f;
constexpr float kPauseWithoutBanner = 1;
constexpr float kSkipOfferDelay = 1;
constexpr float kPlaceInterval = 0.1f;
constexpr float kAppearTime = 0.2f;
constexpr float kFireInterval = 0.2f;

ItemType DrawBonusKind() {
    return Random::Rules().CoinFlip() ? ItemType::BonusBomb : ItemType::BonusCross;
}

/// What `moves` bonus pieces would have scored by appearing and bursting, counted only until it comes to `enough`: each
/// burst is worth more than the one before, so a few thousand moves already make the most that a score holds. One
/// piece of each kind stands in for all of them.
std::int64_t WorthOfBonusPieces(Board& anyCell, int moves, std::int64_t enough) {
    Item* const bomb = anyCell.CreateItem(ItemType::BonusBomb, ColorType::None);
    Item* const cross = anyCell.CreateItem(ItemType::BonusCross, ColorType::None);
    std::int64_t worth = 0;
    for (int move = 0; move < moves && worth < enough; ++move) {
        Item& piece = DrawBonusKind() == ItemType::BonusBomb ? *bomb : *cross;
        worth += piece.CreateScore + piece.GetDestoryScore(true);
    }
    bomb->Destroy();
    cross->Destroy();
    return worth;
}

/// Whether a bonus piece next to the cell would have burst it.
bool IsBesideBonusPiece(const Board& cell) {
    const auto holds = [&cell](SQR_DIR dir, ItemType type) {
        const Board* other = cell.Neighbour(dir);
        return other && other->IsNowItemBrust() && other->m_item->m_ItemType == type;
    };
    return std::ranges::any_of(kSides, [&](SQR_DIR dir) { return holds(dir, ItemType::BonusBomb); }) ||
           std::ranges::any_of(kDiagonals, [&](SQR_DIR dir) { return holds(dir, ItemType::BonusCross); });
}

}  // namespace

Routine MatchManager::Co_BonusTime() {
    if (IsShowComboText) co_await Seconds(kPraiseTime);

    int remain = m_CSD->limit_Move;
    if (remain > 0) {
        co_await Co_AnnounceBonusTime();
        co_await Co_SpendMovesOnBonuses(remain);
    } else {
        co_await Seconds(kPauseWithoutBanner);
        if (GetSpecialItem()) EnableMatchPause();
    }
    co_await Co_AllBrustSpecialPiece();

    m_skipOffer.Stop();
    m_uiThree->m_MatchPause->SetActive(false);
    if (MatchPause) co_await Co_UpdateBonusScore(remain);
    SetMatchState(MatchState::GameClear);
}

Routine MatchManager::Co_AnnounceBonusTime() {
    co_await Seconds(kPauseBeforeBanner);
    SoundManager::Instance()->PlayBGM("clear_bgm");
    co_await m_uiThree->StageClearEvent();
    m_uiThree->SetBonusTime();
    m_skipOffer = Invoke(kSkipOfferDelay, [this] { EnableMatchPause(); });
}

void MatchManager::EnableMatchPause() {
    m_uiThree->m_MatchPause->SetActive(true);
}

/// Counts `remain`, which is the awaiting routine's, down. It stops early on a skip, or when the board is spent.
Routine MatchManager::Co_SpendMovesOnBonuses(int& remain) {
    while (remain > 0 && !MatchPause) {
        if (Board* cell = GetNormalItemBoard()) {
            m_missionMgr->ApplyOfBonusTime(--remain);
            StartRoutine(CreateBonusItem(cell));
            co_await Seconds(kPlaceInterval);
        } else if (GetSpecialItem()) {
            co_await Co_AllBrustSpecialPiece();  // The refill may bring plain pieces.
        } else {
            break;
        }
    }
}

Routine MatchManager::CreateBonusItem(Board* board, int /*truckbonus*/) {
    ++CreateCnt;
    SoundManager::Instance()->PlayEffect("create_bonus");
    EffectManager::Instance()->BonusItemChangeEffect(board->GetBoardPos());
    co_await Seconds(kAppearTime);
    board->GenItem(DrawBonusKind(), ColorType::None, false, true, true);
    --CreateCnt;
}

/// Unless skipped, it ends on a settled board without a special piece.
Routine MatchManager::Co_AllBrustSpecialPiece() {
    while (CreateCnt > 0) co_await EndOfFrame();

    while (!MatchPause) {
        Board* cell = GetSpecialItem();
        if (!cell) break;
        cell->Brust(false, 0, true, true);
        SetStep(StepType::Matching);
        co_await Seconds(kFireInterval);
        if (!MatchPause && !GetSpecialItem()) co_await Until([this] { return m_StepType == StepType::Clear; });
    }
}

/// Adds at once about what the skipped rest would have scored.
Routine MatchManager::Co_UpdateBonusScore(int remain_MoveCnt) {
    GetStep<MatchingStep>(StepType::Matching).CheckMatchCondition(m_ListBoard, false);
    co_await Until([this] { return m_StepType == StepType::Clear; });

    const std::int64_t room = std::numeric_limits<int>::max() - std::int64_t{GameScore};
    std::int64_t rest = WorthOfBonusPieces(*m_ListBoard.front(), remain_MoveCnt, room);
    for (Board* cell : OpenCells([](const Board& open) { return open.IsItemExist(); })) {
        const bool matched = std::exchange(cell->IsMatchBrust, false);
        const bool blasted = cell->IsNowItemBrust() && IsBesideBonusPiece(*cell);
        if (matched || blasted || cell->m_item->IsSpecialItem()) rest += cell->m_item->GetDestoryScore(true);
    }
    if (rest > 0) {
        GameScore = SaturatingAdd(GameScore, rest);
        m_uiThree->ScoreUpdate(GameScore);
    }
    co_await NextFrame();
}

}  // namespace game
