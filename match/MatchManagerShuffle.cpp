/*
 * Tells whether the board has a move left and recolours the plain pieces when it has none.
 * ShufflingCheck asks the cells for their moves, and RecolorUntilMovable changes colours until a
 * move appears or its passes run out, upon which the stage fails. Start_Shuffling does this at
 * once and only if needed; Co_Shuffling hides the change behind a shrink and recolours without
 * asking first.
 */
#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/Sides.h"
#include "screens/hud/UI_ThreeMatch.h"

namespace game {
namespace {

constexpr float kShrinkTime = 0.5f;
/// Every colour may complete a match in some cell.
constexpr int kMostRecolorTries = 32;

bool HoldsPlainPiece(const Board& cell) {
    return cell.m_item && cell.m_item->m_ItemType == ItemType::Normal;
}

void ScalePlainPieces(const BoardList& cells, float scale) {
    for (const Board* cell : cells) {
        if (HoldsPlainPiece(*cell)) tween::Scale(cell->m_item->node(), scale, kShrinkTime);
    }
}

void RecolorApart(Board& cell) {
    // Recolours at least once, even a piece that was in no match, so each pass gives a new board
    // to test.
    for (int tries = 0; tries < kMostRecolorTries; ++tries) {
        cell.m_item->SetColorRandomOther();
        if (cell.FindMatchesAround().empty()) return;
    }
    cell.IsMatchingCheck = true;  // The match that remains is not left standing.
}

}  // namespace

// True when no cell has a move, that is when a shuffle is needed.
bool MatchManager::ShufflingCheck() const {
    return std::ranges::all_of(m_ListBoard, [this](const Board* cell) { return GetCanSwitchingCount(cell) == 0; });
}

int MatchManager::GetCanSwitchingCount(const Board* bd) const {
    if (!bd->IsNowItemSwitch()) return 0;
    const int swaps = static_cast<int>(GetCanSwitching(bd).size());
    // A piece that fires when moved is a move in itself, so it counts as one even without a
    // partner.
    return swaps == 0 && FiresWhenMoved(*bd->m_item) ? 1 : swaps;
}

BoardList MatchManager::GetCanSwitching(const Board* bd) {
    BoardList partners;
    if (!bd->IsNowItemSwitch()) return partners;

    for (const SQR_DIR side : kSides) {
        Board* next = bd->Neighbour(side);
        // The side the piece comes from is left out, as the piece will have gone from there: for a
        // move to the right, the neighbour's left does not count.
        if (bd->IsNowItemMatch() && IsPossibleMatch(next, bd->m_item->m_Color, Opposite(side)))
            partners.push_back(next);
    }
    // Combinations are looked for only when no swap makes a match, so the list never mixes the
    // two.
    if (!partners.empty()) return partners;

    for (const SQR_DIR side : kSides) {
        if (Board* next = bd->Neighbour(side); IsPossibleCombin(bd, next)) partners.push_back(next);
    }
    return partners;
}

bool MatchManager::IsPossibleMatch(const Board* bd, ColorType color, SQR_DIR exception) {
    return !GetPossibleMatch(bd, color, exception, 2, 2, false).empty();
}

bool MatchManager::IsPossibleCombin(const Board* a, const Board* b) {
    if (!a || !b || !a->IsNowItemSwitch() || !b->IsNowItemSwitch()) return false;
    return a->m_item->CheckCombine(b->m_item->m_ItemType) || b->m_item->CheckCombine(a->m_item->m_ItemType);
}

bool MatchManager::RecolorUntilMovable() {
    for (int pass = 0; pass < MaxShuffleTryCount; ++pass) {
        for (Board* cell : m_ListBoard) {
            if (HoldsPlainPiece(*cell)) RecolorApart(*cell);
        }
        if (!ShufflingCheck()) return true;
    }
    return false;
}

void MatchManager::FailForWantOfMoves() {
    // Set first, because SetStep plays the Fail step at once, and OnStageFailed picks its window
    // by this reason.
    m_missionMgr->m_FailType = FailType::ShufflingOver;
    SetStep(StepType::Fail);
}

void MatchManager::Start_Shuffling() {
    if (ShufflingCheck() && !RecolorUntilMovable()) FailForWantOfMoves();
}

Routine MatchManager::Co_Shuffling() {
    m_uiThree->SetShuffling();
    ScalePlainPieces(m_ListBoard, 0);
    SoundManager::Instance()->PlayEffect("shuffle");
    // The tweens run on by themselves, so this wait keeps the new colours from showing before the
    // pieces have shrunk away.
    co_await Seconds(kShrinkTime);

    const bool movable = RecolorUntilMovable();
    ScalePlainPieces(m_ListBoard, 1);
    co_await Seconds(kShrinkTime);

    if (movable) {
        SetMatchState(MatchState::Playing);
    } else {
        FailForWantOfMoves();
    }
}

}  // namespace game
