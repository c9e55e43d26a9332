/*
 * Runs the gift's life within a stage. `Init` decides by chance and stage number whether a box may
 * come and draws a delay; `Update` then waits for the delay and a quiet board before it calls
 * `PlayRewardBox`, which draws the prize and starts the flight. A tap hides the box and opens the
 * reward window, while the end of the flight closes it. `Count` and `isPaly` together keep
 * `Update` from starting a box too many or a second one during a flight.
 */
#include "core/RewardBox.h"

#include <cctype>

#include "core/PlayerAssetManager.h"
#include "core/tables/TableDataManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "match/MatchManager.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/shop/AdRewardWindow.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {
namespace {

constexpr float kOffScreen = 650;
constexpr float kHeightRange = 100;
constexpr int kTitleText = 80;
constexpr int kInfoText = 81;

using Slot = AdRewardWindow::ItemType;

// Type 0 is gold. For type 1 the digits in `kind` are joined into a number that counts boosters
// from 1, so a kind holding the digit 2 gives slot 1. Anything else gives no prize.
Slot SlotOf(const FreeBox& row) {
    if (row.type == 0) return Slot::Gold;
    int number = 0;
    for (const char letter : row.kind) {
        // Held at 99 so that a long run of digits cannot overflow; 99 is still outside the booster
        // range.
        if (std::isdigit(static_cast<unsigned char>(letter))) number = std::min(number * 10 + letter - '0', 99);
    }
    const bool namesBooster = row.type == 1 && number >= 1 && number <= PlayerAssetManager::ITEM_IDX_MAX;
    return namesBooster ? static_cast<Slot>(number - 1) : Slot::None;
}

}  // namespace

REGISTER_COMPONENT(RewardBox);

void RewardBox::OnCreate() {
    m_ShaftObj = &node().Child("carrier");
    m_RewardBoxObj = &node().Child("reward_box");
    Shine1 = &node().Child<ParticleSystem>("sparkles");
    Shine2 = &node().Child<ParticleSystem>("wake");
    m_RewardBoxObj->Require<Button>().clicked.Subscribe(this, [this] { OnRewardBoxClick(); });
}

void RewardBox::Init() {
    const MatchManager* match = MatchManager::Instance();
    const bool lucky = Random::Rules().Range(0, 100) < Percentage;
    // A stage without a box starts with the count already at its maximum, which stops `Update` at
    // its first line.
    Count = lucky && match && match->m_StageIndex >= MatchDefine::RewardBoxStageMin ? 0 : MaxCount;
    m_StartDelayTiem = Random::Rules().Range(m_StartDelayTiemMin, m_StartDelayTiemMax);
    ResetTime();
    m_ShaftObj->position = {kOffScreen, 0, 0};
}

void RewardBox::Update() {
    if (isPaly || Count >= MaxCount || TutorialManager::Instance()->isTutorial) return;
    m_Time += Time::kStep;
    const MatchManager& match = *MatchManager::Instance();
    const bool idle = match.m_StepType == StepType::Wait && match.m_MatchState == MatchState::Playing;
    // Time also passes while pieces move, so a delay that ends in mid-move brings the box as soon
    // as the board is idle.
    if (idle && m_Time > static_cast<float>(m_StartDelayTiem)) PlayRewardBox(false);
}

void RewardBox::PlayRewardBox(bool isMoveChoose) {
    // Must come before the flags are set, as it ends any earlier flight and clears `isPaly`.
    ResetTime();
    // Each box makes the wait for the next one longer, for example 30 and then 33 seconds. This
    // matters only where `MaxCount` allows more than one.
    m_StartDelayTiem += m_ExtensionDelayTiem;
    m_RewardBoxObj->SetActive(true);
    isPaly = true;
    ++Count;
    ChooseCurrentReward(isMoveChoose);

    const float entry = Random::Rules().Range(-kHeightRange, kHeightRange);
    const float exit = Random::Rules().Range(-kHeightRange, kHeightRange);
    const auto leg = static_cast<float>(VisibleTime);
    m_ShaftObj->position = {kOffScreen, entry, 0};
    // With a `VisibleTime` of 7 the box reaches the middle at 7 seconds, rests until 14 and is
    // gone at 21. Its resting height is halfway between entry and exit: -40 and 100 give 30.
    m_Sequence = Sequence(node())
                     .Insert(0, tween::LocalMove(*m_ShaftObj, {0, (entry + exit) / 2, 0}, leg))
                     .Insert(2 * leg, tween::LocalMove(*m_ShaftObj, {-kOffScreen, exit, 0}, leg))
                     .OnComplete([this] { Close(); });
    AnalyticsManager::Instance()->LogEvent_AdLocation(MatchManager::Instance()->m_StageIndex, "RewardBox_Validate");
}

void RewardBox::ChooseCurrentReward(bool isMoveChoose) {
    std::vector<FreeBox>& rows = TableDataManager::Instance()->m_FreeBoxlist;
    const auto weight = isMoveChoose ? &FreeBox::rate2 : &FreeBox::rate1;
    const auto runningTotal = isMoveChoose ? &FreeBox::accumulateRate2 : &FreeBox::accumulateRate1;
    m_CurrentReward.reset();
    if (rows.empty()) return;

    int total = 0;
    // Writes running totals into the shared table, afresh for each draw. Weights 50, 30 and 20
    // give 50, 80 and 100, so a roll of 65 picks the second row, the first whose total exceeds it.
    for (FreeBox& row : rows) row.*runningTotal = total += row.*weight;
    const int roll = Random::Rules().Range(0, total);
    m_CurrentReward =
        *std::find_if(rows.begin(), rows.end() - 1, [&](const FreeBox& row) { return row.*runningTotal > roll; });
}

void RewardBox::OnRewardBoxClick() {
    // Only hides the box: `isPaly` stays set and the flight runs on unseen, so `Update` does
    // nothing until the flight's end calls `Close`.
    Hide();
    auto* window = WindowManager::Instance()->Open<AdRewardWindow>(WindowIds::ad_reward_window);
    if (!window) return;

    const TableDataManager& texts = *TableDataManager::Instance();
    const int coins = Random::Rules().Range(1, PlayerAssetManager::REWARD_BOX_COIN + 1);
    window->SetItem(texts.GetLocalizeText(kTitleText), texts.GetLocalizeText(kInfoText), Slot::Gold, Slot::None, coins,
                    0, nullptr);
    const Slot prize = m_CurrentReward ? SlotOf(*m_CurrentReward) : Slot::None;
    // No drawn reward also means `Slot::None`, so the reward is read only when there is one.
    window->SetAdItem(prize, prize == Slot::None ? 0 : m_CurrentReward->reward);
}

void RewardBox::Close() {
    isPaly = false;
    Hide();
}

void RewardBox::ResetTime() {
    m_Sequence.Kill();
    Close();
}

void RewardBox::Hide() {
    Shine1->Stop();
    Shine2->Stop();
    m_RewardBoxObj->SetActive(false);
    m_Time = 0;
}

}  // namespace game
