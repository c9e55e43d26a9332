/*
 * Runs the pages of one stage as a small state machine. Tutorial_Start collects them, Tutorial_Set
 * shows the next one, and a button or a reported move leads to Tutorial_End, whose coroutine
 * clears the page, waits for the board and calls Tutorial_Set again. The Try methods tell whether
 * a move fits the page, and the Apply methods take a made move off TouchedCount. ForgetRun drops
 * the run's state, ClearPage its display.
 */
#include "screens/tutorial/TutorialManager.h"

#include "board/GravityDisplayer.h"
#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "screens/hud/UI_ThreeMatch.h"

namespace game {
namespace {

constexpr int kFirstStage = 1;
constexpr float kTalkBoxAway = -1000;
// Shorter than kPageEndTime, so the talk box has left before the page is cleared.
constexpr float kTalkBoxLeaveTime = 0.1f;
constexpr float kPageEndTime = 0.2f;

}  // namespace

REGISTER_COMPONENT(TutorialManager);

void TutorialManager::Configure(const Props& props) {
    props.Read("TutorialItemUnlockStage", TutorialItemUnlockStage);
}

void TutorialManager::OnCreate() {
    List_TutoInfo = node().GetAllInChildren<TutorialInfo>();
    node().position.z = 1;  // Behind the windows, which the cut-outs must not cut.
    BindLayer();
}

bool TutorialManager::Tutorial_Start(int stage, int start_page, int end_page) {
    Abandon();
    // Done before the pages are sought, so the booster is unlocked even for a stage without any.
    SetItemCoverData(stage);
    for (TutorialInfo* page : List_TutoInfo) {
        // Both ends of the range are included. Pages keep their order in List_TutoInfo; m_Page
        // only filters them.
        if (page->m_Stage == stage && page->m_Page >= start_page && page->m_Page <= end_page)
            List_CurrentInfo.push_back(page);
    }
    if (List_CurrentInfo.empty()) {
        SetitemCoverEffect(stage);
        return false;
    }
    // Paired with the call in Tutorial_Init that passes false when the run ends.
    if (stage == kFirstStage) MissionManager::Instance()->MoveLimitInit(true);
    Tutorial_Set();
    return true;
}

void TutorialManager::Tutorial_End() {
    // While a page end is running, further requests are ignored, so a double press does not skip a
    // page.
    if (isTutorial && !m_pageEnd.IsRunning()) m_pageEnd = StartRoutine(Co_Tutorial_End());
}

// Unlike Tutorial_Init(false), this leaves the move limit, the gravity display and the booster
// effect alone.
void TutorialManager::Abandon() {
    ForgetRun();
    if (std::exchange(isDirty, false)) ClearPage();
}

void TutorialManager::OnClick_Next() {
    if (!CurrentInfo || m_pageEnd.IsRunning()) return;
    // Filled only when the page has m_DisableSkipBtn, as the button then plays the marked cells:
    // one piece is clicked, two are swapped. Those branches do not end the page themselves;
    // ClickApply or SwitchingApply does.
    std::vector<Item*> pieces;
    for (const Board* cell : TouchCells()) {
        if (CurrentInfo->m_DisableSkipBtn && cell->m_item) pieces.push_back(cell->m_item);
    }
    if (pieces.empty())
        Tutorial_End();
    else if (pieces.size() == 1)
        MatchManager::Instance()->ClickItem(pieces[0]);
    else
        MatchManager::Instance()->Switching(pieces[0], pieces[1]);
    SoundManager::Instance()->PlayEffect("play_click");
}

void TutorialManager::OnClick_Skip() {
    Tutorial_Init(false);
    SoundManager::Instance()->PlayEffect("play_click");
}

bool TutorialManager::TrySwitchingApply(const Item* a, const Item* b) const {
    const std::vector<Board*> cells = TouchCells();
    // The order counts: with cells A and B marked, a swap from A to B is allowed and one from B to
    // A is not.
    return cells.size() >= 2 && cells[0] == a->m_Board && cells[1] == b->m_Board;
}

bool TutorialManager::TryClickApply(const Item* a) const {
    return TouchCells() == std::vector{a->m_Board};
}

void TutorialManager::SwitchingApply(const Item* a, const Item* b) {
    const std::vector<Board*> cells = TouchCells();
    // Counts how many of the two pieces stand on marked cells, so the move that was asked for
    // gives 2.
    ApplyTouches(std::ranges::count(cells, a->m_Board) + std::ranges::count(cells, b->m_Board));
}

void TutorialManager::ClickApply(const Item* a) {
    ApplyTouches(TryClickApply(a) ? 1 : 0);
}

void TutorialManager::ApplyTouches(std::ptrdiff_t made) {
    HideFinger();
    // The page asked for no touch, so a move made during it ends the whole run.
    if (TouchedCount <= 0) return Tutorial_Init(false);
    // Two touches asked and two made leave 0, and the next page follows. If one is still owed,
    // Co_Tutorial_End ends the run instead.
    TouchedCount -= static_cast<int>(made);
    Tutorial_End();
}

TutorialInfo* TutorialManager::GetTutorialInfo(int stage, int page) const {
    const auto found = std::ranges::find_if(
        List_TutoInfo, [=](const TutorialInfo* info) { return info->m_Stage == stage && info->m_Page == page; });
    return found == List_TutoInfo.end() ? nullptr : *found;
}

std::vector<Board*> TutorialManager::TouchCells() const {
    std::vector<Board*> cells;
    if (!CurrentInfo) return cells;
    for (const BoardInfo& info : CurrentInfo->List_MaskBoard) {
        const glm::ivec2 at = info.coordinate;
        // Coordinates without a cell are skipped. The order of the page's list is kept, as it
        // gives the direction of a swap.
        if (Board* cell = MatchManager::Instance()->GetBoard(at.x, at.y); cell && info.touch) cells.push_back(cell);
    }
    return cells;
}

void TutorialManager::ApplyItemCover(int stage, bool data, bool effect) {
    GameData& saved = *GameManager::Instance()->m_GameData;
    for (int booster = 0; booster < std::ssize(TutorialItemUnlockStage); ++booster) {
        // The index is the booster and the value its stage; the loop goes on after a match, as
        // several may share a stage.
        if (TutorialItemUnlockStage[booster] != stage) continue;
        if (data) saved.gameAsset.SetItemCover(booster, false);
        if (effect) UI_ThreeMatch::Instance()->TutorialCashItemInit(booster);
    }
    saved.SaveData();
}

void TutorialManager::Tutorial_Set() {
    if (CurrentInfoIndex >= std::ssize(List_CurrentInfo)) return Tutorial_Init(false);
    CurrentInfo = List_CurrentInfo[CurrentInfoIndex++];
    // isTutorial spans the run, while isDirty is true only with a page on the screen; between two
    // pages they differ.
    isTutorial = isDirty = true;
    ShowPage(*CurrentInfo);
    if (CurrentInfo->List_Seed.empty()) return;
    *Board::IsTutorialSeed = true;
    *Board::ListSeed = CurrentInfo->List_Seed;
}

void TutorialManager::Tutorial_Init(bool pageinit) {
    // Taken first, since ForgetRun clears CurrentInfo and the stage is still needed below.
    const int stage = CurrentInfo ? CurrentInfo->m_Stage : -1;
    if (!pageinit) {
        ForgetRun();
        if (!GravityDisplayer::UseDefaultGravity()) MatchManager::Instance()->ShowGravity();
        if (stage == kFirstStage) MissionManager::Instance()->MoveLimitInit(false);
    }
    // If the page was already cleared by Tutorial_Init(true), ending the run stops here and does
    // not repeat the booster effect.
    if (!std::exchange(isDirty, false)) return;
    ClearPage();
    SetitemCoverEffect(stage);
}

void TutorialManager::ForgetRun() {
    // A page end left waiting would act on whichever run came next.
    m_pageEnd.Stop();
    List_CurrentInfo.clear();
    CurrentInfo = nullptr;
    CurrentInfoIndex = 0;
    isTutorial = false;
}

Routine TutorialManager::Co_Tutorial_End() {
    if (TalkBox->IsActive()) tween::LocalMoveY(*TalkBox, kTalkBoxAway, kTalkBoxLeaveTime).SetEase(Ease::Linear);
    co_await Seconds(kPageEndTime);
    if (TouchedCount > 0) co_return Tutorial_Init(false);
    // Only the page goes. The run stays alive, and m_pageEnd still counts as running during the
    // wait below.
    Tutorial_Init(true);

    // A stage that fails beneath the page goes on after a continue, and the run with it.
    const MatchManager& match = *MatchManager::Instance();
    // Clear ends the wait too, and then drops any pages that are left.
    co_await Until([&] { return match.m_StepType == StepType::Wait || match.m_StepType == StepType::Clear; });
    if (match.m_StepType == StepType::Wait)
        Tutorial_Set();
    else
        Tutorial_Init(false);
}

}  // namespace game
