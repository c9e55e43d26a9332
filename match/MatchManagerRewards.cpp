#include <fmt/core.h>

#include "abilities/effects/EffectManager.h"
#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/Saturating.h"
#include "match/MatchManager.h"
#include "screens/hud/UI_ThreeMatch.h"

namespace game {
namespace {

constexpr int kShortestReportedCombo = 4;

// The index is the reward number that AdReward_Item takes, so a new order changes what is granted:
// 0 gives Line_X, 4 gives Rainbow.
constexpr std::array kAdRewards{ItemType::Line_X, ItemType::Line_Y, ItemType::Line_C, ItemType::Bomb,
                                ItemType::Rainbow};

// A reward leaps from the middle of the screen to its cell.
constexpr Vec3 kRewardLift{0, 0, -1};
constexpr float kLeapTime = 0.8f;
constexpr float kLeapHeight = 2;
constexpr float kScaleAtPeak = 2;
constexpr float kShadowScaleAtPeak = 0.8f;

// Each half takes 0.4 of the 0.8 leap time, so the node is back at scale 1 just as the leap ends.
void AddSwell(const Sequence& leap, Node& node, float peak) {
    leap.Insert(0, tween::Scale(node, peak, kLeapTime / 2).SetEase(Ease::OutCubic));
    leap.Insert(kLeapTime / 2, tween::Scale(node, 1.f, kLeapTime / 2).SetEase(Ease::InCubic));
}

bool OffersPlainPiece(const Board& cell) {
    return cell.m_item && cell.m_item->m_ItemType == ItemType::Normal;
}

}  // namespace

void MatchManager::ScoreTextShow(int score, const Board* board, int color) {
    if (MatchPause) return;
    GameScore = SaturatingAdd(GameScore, score);
    if (ShowScoreText && board) m_uiThree->ScoreText(score, board->GetBoardPos(), color);
    m_uiThree->ScoreUpdate(GameScore);
}

void MatchManager::ComboPlus(bool sound) {
    // Played before the count rises: a count of 1 plays combo1 and then becomes 2. MaxComboCnt
    // limits the sound's number, not the count.
    if (sound) SoundManager::Instance()->PlayEffect(fmt::format("combo{}", std::min(ComboCnt, MaxComboCnt)));
    if (m_MatchState == MatchState::Playing) ComboCnt = SaturatingAdd(ComboCnt, 1);
}

void MatchManager::ComboText() {
    IsShowComboText = false;
    if (m_MatchState == MatchState::Playing) {
        if (ComboCnt >= kShortestReportedCombo) {
            m_gameMgr->GamesService_AchivenmentCompare(GameManager::Achivenment::Combo, ComboCnt);
        }
        IsShowComboText = m_uiThree->SetComboText(ComboCnt);
    }
    // A chain starts at 1, so it takes three counted calls of ComboPlus to reach the 4 that is
    // reported.
    ComboCnt = 1;
}

Board* MatchManager::GetNormalItemBoard() const {
    const BoardList cells = OpenCells(OffersPlainPiece);
    return cells.empty() ? nullptr : Random::Rules().Pick(cells);
}

BoardList MatchManager::GetNormalItemBoards(int cnt) const {
    BoardList candidates =
        OpenCells([](const Board& cell) { return OffersPlainPiece(cell) && !cell.IsDropAnim && !cell.IsItemBrusting; });
    BoardList drawn;
    // Drawn without repeats, as each pick leaves the candidates. Fewer than cnt come back when
    // these run out, and none for a cnt of 0 or less.
    while (std::ssize(drawn) < cnt && !candidates.empty()) {
        drawn.push_back(Random::Rules().Pick(candidates));
        std::erase(candidates, drawn.back());
    }
    return drawn;
}

Board* MatchManager::GetSpecialItem() const {
    const auto found = std::ranges::find_if(m_ListBoard, [](const Board* cell) {
        return IsOpen(*cell) && !cell->IsItemBrusting && cell->m_item && cell->m_item->IsSpecialItem();
    });
    return found == m_ListBoard.end() ? nullptr : *found;
}

Routine MatchManager::Continue_BonusItem(int itemCount, Action complete) {
    if (itemCount > 0) co_await Co_PlaceReward(ItemType::Bomb);
    if (itemCount > 1) co_await Co_PlaceReward(ItemType::Rainbow);
    // Also reached when itemCount is 0 or no plain piece was found, so whoever waits for the end
    // of the bonus can go on.
    CallOnce(complete);
}

Routine MatchManager::AdReward_Item(int item) {
    if (item >= 0 && item < std::ssize(kAdRewards)) co_await Co_PlaceReward(kAdRewards[item]);
}

/// In place of any plain piece, whose colour it takes if it can have one.
Routine MatchManager::Co_PlaceReward(ItemType type) {
    Board* cell = GetNormalItemBoard();
    if (!cell) co_return;
    // Read before the new piece replaces the old one. GetNormalItemBoard gives only cells that
    // hold a piece, so m_item needs no check.
    const ColorType color = type == ItemType::Rainbow ? ColorType::None : cell->m_item->m_Color;
    co_await Co_CreateSpecailItem(cell, type, color);
}

Routine MatchManager::Co_CreateSpecailItem(Board* board, ItemType type, ColorType color) {
    // Both flags stay up during the flight, which keeps GetNormalItemBoards from drawing this cell
    // meanwhile; GetSpecialItem heeds the first one.
    board->IsItemBrusting = true;
    board->IsDropAnim = true;

    const Handle<Item> flyer = board->CreateItem(type, color);
    flyer->node().SetWorldPosition(kRewardLift);
    const Handle<Item> shadow = flyer->CreateShadow();
    const Vec3 landing = board->GetBoardPos() + kRewardLift;

    const Sequence leap(node());
    AddSwell(leap, flyer->node(), kScaleAtPeak);
    leap.Insert(0, tween::Jump(flyer->node(), landing, kLeapHeight, 1, kLeapTime));
    if (shadow) {
        AddSwell(leap, shadow->node(), kShadowScaleAtPeak);
        leap.Insert(0, tween::Move(shadow->node(), landing, kLeapTime).SetEase(Ease::Linear));
    }
    co_await Finished(leap);
    if (shadow) shadow->DestoryShadow();

    // The flyer was only for show; this is the piece that stays, in place before the flyer goes.
    board->GenItem(type, color, false, false, true);
    board->IsItemBrusting = false;
    board->IsDropAnim = false;
    board->IsMatchingCheck = true;
    EffectManager::Instance()->ItemChangeEffect(board->GetBoardPos());
    flyer->Destroy();
    SoundManager::Instance()->PlayEffect("tm");
}

}  // namespace game
