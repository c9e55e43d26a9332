/*
 * Shows the goals of a stage and starts play once the window has gone. It closes by button, by the
 * timer of co_Click_MissionPop or after a rewarded advertisement. Whichever way it goes, the
 * "Mission_Pop" event of the animator leads to Mission_Pop, which reads m_isReward to decide
 * whether bonus moves come before play.
 */
#include "screens/windows/stage/MissionWindow.h"

#include "core/util/Debug.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "screens/hud/GoalItem.h"
#include "screens/widgets/AtlasManager.h"
#include "screens/windows/closing/Banner.h"
#include "services/ads/AdManager.h"

namespace game {
namespace {

// Also serves as the callback after the bonus moves, so both ways into play run the tutorial check
// before the state changes.
void StartPlay() {
    MatchManager::Instance()->TutorialCheck();
    MatchManager::Instance()->SetMatchState(MatchState::Playing);
}

}  // namespace

REGISTER_COMPONENT(MissionWindow);

void MissionWindow::OnCreate() {
    m_title = &Label("title");
    m_missionTxt = &Label("caption");
    m_adObject = &node().Child("offer");
    m_mission = node().Child("goals").Children();
    Bind("start", &MissionWindow::Click_MissionPop);
    Bind("offer", &MissionWindow::AdView);
    node().Require<Animator>().On("Mission_Pop", this, [this] { Mission_Pop(); });
}

void MissionWindow::OnInit() {
    constexpr int kTitleText = 42, kCaptionText = 43;
    m_isReward = false;
    m_title->SetText(Localized(kTitleText));
    m_missionTxt->SetText(Localized(kCaptionText));
}

// The time runs from the moment the briefing comes up; opening it again while it is up does not give it more.
void MissionWindow::OnEnable() {
    BackBaseWindow::OnEnable();
    m_autoClose.Stop();
    m_autoClose = StartRoutine(co_Click_MissionPop());
}

void MissionWindow::MissioninfoSetting(const Stage& stage) {
    // All slots are hidden first, or a stage with two goals would still show the third of the
    // stage before it.
    for (Node* slot : m_mission) slot->SetActive(false);
    if (stage.missionInfo.empty()) return Debug::LogError("미션이 세팅되어 있지 않습니다.!");

    // A record may list more goals than there are slots; the goal keeper too keeps only the first ones.
    for (std::size_t i = 0; i < std::min(stage.missionInfo.size(), m_mission.size()); ++i) {
        const MissionInfo& goal = stage.missionInfo[i];
        Node& slot = *m_mission[i];
        slot.SetActive(true);
        slot.Child<Image>("picture").sprite =
            AtlasManager::Instance()->GetSprite(GoalItem::GetMissionSpriteName(goal.kind));
        slot.Child<Text>("count").SetText(std::to_string(goal.count));
    }
    // The offer appears only if an advertisement is ready now; AdView asks again, as that can
    // change before the click.
    m_adObject->SetActive(AdManager::Instance()->IsAdRewardedReady());
}

Routine MissionWindow::co_Click_MissionPop() {
    constexpr float kReadingTime = 3;
    co_await Seconds(kReadingTime);
    // An advertisement may cover the goals when the time is up. The window then waits for its end
    // and gives another three seconds to read.
    if (AdManager::Instance()->IsShowAd()) {
        co_await Until([] { return !AdManager::Instance()->IsShowAd(); });
        co_await Seconds(kReadingTime);
    }
    Close();
}

void MissionWindow::Click_MissionPop() {
    Close();
}

void MissionWindow::BackButtonClick() {
    Close();
}

void MissionWindow::AdView() {
    if (!AdManager::Instance()->IsAdRewardedReady()) return Close();
    // Without this the timer could close the window while the video plays.
    m_autoClose.Stop();
    m_isReward = false;
    AdManager::Instance()->ShowRewardedVideo("InGame", [this] { AdsRewardResult(); });
}

void MissionWindow::AdsRewardResult() {
    Close();
    m_isReward = true;
}

void MissionWindow::Mission_Pop() {
    constexpr int kBonusMoves = 3;
    node().Require<Banner>().Popup_pop();
    // The bonus path hands StartPlay on as a callback instead of calling it here, so play does not
    // begin before the moves are dealt with.
    if (m_isReward)
        MissionManager::Instance()->MoveAddCnt(MissionManager::MoveAddType::Continue, kBonusMoves, StartPlay);
    else
        StartPlay();
}

}  // namespace game
