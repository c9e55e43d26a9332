/*
 * Turns the saved stage number into a list of records and drives a recycling grid over it.
 * Enabling the component or calling Init restarts one coroutine. Its first full run builds the
 * grid and scrolls it; later runs scroll to the stage of interest if needed, wait for its button
 * and play its stars.
 */
#include "screens/map/StageItemManager.h"

#include "core/GameManager.h"
#include "engine/ui/RecyclingGrid.h"
#include "screens/map/StageItem.h"

namespace game {

REGISTER_COMPONENT(StageItemManager);

void StageItemManager::Init(bool bRefresh) {
    // A reference, so a value below 1 is raised to 1 in the game data itself. A currentStage of
    // 301 with LastStage 300 gives a CompleteStage of 300.
    int& currentStage = GameManager::Instance()->m_GameData->gameInfo.currentStage;
    currentStage = std::max(currentStage, 1);
    CompleteStage = std::min(currentStage - 1, LastStage);

    m_StageDatas.clear();
    // Index i holds stage i + 1, the offset on which the conversions between stage and list index
    // rely.
    for (int stage = 1; stage <= LastStage; ++stage) m_StageDatas.push_back({.stageNum = stage});

    // Before the coroutine has built the grid there are no buttons to move or refresh.
    if (!m_bfirstInit) {
        ListPostionSetting(CompleteStage);
        if (bRefresh) ItemAllUpdata();
    }
    StartListRoutine();
}

void StageItemManager::ListPostionSetting(int stage) {
    if (stage < 1) return;
    ItemAllRePostion(stage - 1);
    ItemAllUpdata();
}

void StageItemManager::ItemAllRePostion(int listItemidx) {
    m_gridView->MoveTo(listItemidx);
}

void StageItemManager::ItemAllUpdata() {
    m_gridView->RefreshShown();
}

StageItem* StageItemManager::FindStageToStageIndex(int stage) const {
    const Node* button = m_gridView->Shown(stage - 1);
    return button ? button->Get<StageItem>() : nullptr;
}

void StageItemManager::UpdateListAction() {
    // Both fields are used up here, so one win is celebrated once. They are used up even if the
    // button is out of view, which is why Co_List waits for it first.
    if (!std::exchange(IsGameEndAction, false)) return;
    if (StageItem* button = FindStageToStageIndex(std::exchange(NowPlayEndStage, 0))) button->StarDisplay();
}

void StageItemManager::OnCreate() {
    m_gridView = &node().Require<RecyclingGrid>();
}

Node* StageItemManager::OnGetItemByIndex(RecyclingGrid& gridView, int itemIndex, int /*row*/, int /*column*/) {
    if (itemIndex < 0) return nullptr;
    Node& button = gridView.TakeItem();
    // The grid is built for LastStage items, which can happen before Init has filled the records;
    // a button without one gets null.
    button.Require<StageItem>().Init(itemIndex < std::ssize(m_StageDatas) ? &m_StageDatas[itemIndex] : nullptr);
    return &button;
}

void StageItemManager::StartListRoutine() {
    // OnEnable and Init can both ask for a run; stopping the earlier one keeps two from scrolling
    // the list at once.
    m_listRoutine.Stop();
    m_listRoutine = StartRoutine(Co_List());
}

Routine StageItemManager::Co_List() {
    co_await NextFrame();
    // Read a frame after the restart, so play results set within that frame still count.
    const Aim aim = AimOfVisit();
    if (std::exchange(m_bfirstInit, false)) {
        m_gridView->Build(LastStage, std::bind_front(&StageItemManager::OnGetItemByIndex, this));
        co_await NextFrame();
        ListPostionSetting(aim.stage);
        co_return;
    }
    if (aim.stage < 1) co_return;

    if (aim.scroll == Scroll::Always || (aim.scroll == Scroll::IfHidden && !FindStageToStageIndex(aim.stage)))
        ListPostionSetting(aim.stage);
    // A scroll may need time before the button exists. The captured aim lives in the coroutine's
    // frame and so outlasts the wait.
    co_await Until([&] { return FindStageToStageIndex(aim.stage) != nullptr; });
    UpdateListAction();
}

StageItemManager::Aim StageItemManager::AimOfVisit() const {
    // With nothing cleared this yields stage 0, which Co_List and ListPostionSetting both treat as
    // nowhere to go.
    if (NowPlayStage < 1 && NowPlayEndStage < 1) return {CompleteStage, Scroll::IfHidden};
    // A win goes before NowPlayStage, so the list moves to the cleared stage even if its button is
    // already in view.
    if (IsGameEndAction) return NowPlayEndStage >= 1 ? Aim{NowPlayEndStage, Scroll::Always} : Aim{};
    if (NowPlayStage >= 1) return {NowPlayStage, Scroll::IfHidden};
    return {};
}

}  // namespace game
