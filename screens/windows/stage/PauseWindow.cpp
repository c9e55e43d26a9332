/*
 * Pauses a stage and carries out the player's choice: switch sound or music, resume, replay or
 * quit. Replay and quit first store what is to follow in CloseCall, then close the window, after
 * an interstitial if one is due. The banners swap places with the window: the top one gives way to
 * the bottom one while it is open, and returns on closing unless the player quits. Both sound
 * switches write straight into the saved options.
 */
#include "screens/windows/stage/PauseWindow.h"

#include "core/GameManager.h"
#include "core/sound/SoundManager.h"
#include "match/MatchManager.h"
#include "platform/Ads.h"
#include "platform/Services.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/stage/StageAds.h"
#include "screens/windows/stage/StageFlow.h"
#include "services/ads/AdManager.h"
#include "services/store/InAppPurchaser.h"

namespace game {
namespace {

GameData& SavedGame() {
    return *GameManager::Instance()->m_GameData;
}

void StartAgain() {
    // Starting again this close to the end is giving up, and eases the stage as a failure would.
    constexpr int kNearlyLostMoves = 5;
    MatchManager& match = *MatchManager::Instance();
    // With 5 moves left a restart counts as a failure, with 6 it does not. This is read before
    // ReplayStage sets the stage up anew.
    if (match.m_CSD->limit_Move <= kNearlyLostMoves) match.StageFailCount(true);
    match.Analytics_GameEnd(false);
    WindowManager::Instance()->CloseAll();
    ReplayStage();
}

void Abandon() {
    MatchManager::Instance()->Analytics_GameEnd(false);
    LeaveStage();
}

}  // namespace

REGISTER_COMPONENT(PauseWindow);

void PauseWindow::OnCreate() {
    m_effectOff = &node().Child("sound/off");
    m_effectOn = &node().Child("sound/on");
    m_bgSoundOff = &node().Child("music/off");
    m_bgSoundOn = &node().Child("music/on");
    Bind("sound", &PauseWindow::EffectSoundSetting);
    Bind("music", &PauseWindow::BGSoundSetting);
    Bind("resume", &PauseWindow::resumeClick);
    Bind("close", &PauseWindow::resumeClick);
    Bind("replay", &PauseWindow::Replay);
    Bind("quit", &PauseWindow::QuitClick);
}

void PauseWindow::OnEnable() {
    BackBaseWindow::OnEnable();
    isExit = false;
    if (!SavedGame().IsAdFree()) AdManager::Instance()->Banner_Top_Hide();
    ShowBottomBanner();
    // The stage's display is used only when the game is on the board.
    if (IsOnBoard()) UI_ThreeMatch::Instance()->OnClickItemBlock();
    BlockBoard(true);
}

void PauseWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    if (IsSceneEnding()) return;
    // A replay leaves isExit false, so the top banner returns for the new attempt.
    if (!isExit && IsOnBoard()) ShowTopBanner();
    if (!SavedGame().IsAdFree()) AdManager::Instance()->Banner_Bottom_Hide();
    BlockBoard(false);
}

void PauseWindow::OnInit() {
    optionchk();
}

void PauseWindow::optionchk() {
    const GameOption& option = SavedGame().gameOption;
    m_effectOn->SetActive(option.Effect_Snd);
    m_effectOff->SetActive(!option.Effect_Snd);
    m_bgSoundOn->SetActive(option.Bg_Snd);
    m_bgSoundOff->SetActive(!option.Bg_Snd);
}

void PauseWindow::EffectSoundSetting() {
    SoundManager& sound = *SoundManager::Instance();
    bool& on = SavedGame().gameOption.Effect_Snd;
    // The reference points into the saved options, so one assignment flips the option and the live
    // switch together, and SaveData below stores it.
    sound.isEffect = on = !on;
    // Sounds only when switched on, after isEffect has been set.
    if (on) sound.PlayEffect("button_click");
    optionchk();
    SavedGame().SaveData();
}

void PauseWindow::BGSoundSetting() {
    SoundManager& sound = *SoundManager::Instance();
    bool& on = SavedGame().gameOption.Bg_Snd;
    sound.isBGM = on = !on;
    sound.PlayEffect("button_click");
    if (on)
        sound.PlayBGM(Random::Looks().CoinFlip() ? "play_bgm1" : "play_bgm2");
    else
        sound.StopBGM();
    optionchk();
    SavedGame().SaveData();
    // Advertisements follow the music switch, not the one for effects; before the ad network is
    // set up there is nothing to mute.
    if (AdManager::Instance()->IsInit()) platform::Services::Current().ads.SetMuted(!on);
}

void PauseWindow::resumeClick() {
    Close();
}

void PauseWindow::BackButtonClick() {
    resumeClick();
}

void PauseWindow::Replay() {
    SoundManager::Instance()->PlayEffect("play_click");
    // Set before AfterInterstitial, which closes the window at once when no interstitial is due.
    CloseCall = StartAgain;
    InAppPurchaser::Instance()->StopNoti();
    AfterInterstitial([this] { Close(); });
}

void PauseWindow::QuitClick() {
    CloseCall = Abandon;
    InAppPurchaser::Instance()->StopNoti();
    AfterInterstitial([this] {
        // Has to be true before Close, because OnDisable reads it.
        isExit = true;
        Close();
    });
}

}  // namespace game
