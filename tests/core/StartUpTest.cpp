/*
 * Runs the game from its splash scene through start-up and checks what each stage waits for, which
 * screen it ends on and what survives a restart. The fixture drives a whole game: tests set up the
 * environment, the saved data or the answers of the platform, let frames pass with Wait or Boot,
 * and then look at managers, windows and sounds. What is to affect start-up must be set before the
 * Boot or Restart that reads it. Later tests use the booted game to check cameras, the loading
 * overlay, achievements and the test modes.
 */
#include "core/Loading.h"
#include "core/PlayerAssetManager.h"
#include "core/Settings.h"
#include "core/save/SecurityPlayerPrefs.h"
#include "core/sound/SoundManager.h"
#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "screens/UI_Main.h"
#include "screens/windows/WindowManager.h"
#include "services/ads/AdManager.h"
#include "services/games/GamesServiceManager.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class StartUpTest : public SavedGameTest {
protected:
    // Needs the manager to exist, so code that runs during the earliest frames has to check
    // Instance first.
    static GameManager& Manager() { return *GameManager::Instance(); }
    static Language Spoken() { return TableDataManager::Instance()->CurrentLanguage(); }
};

TEST_F(StartUpTest, TheFirstRunWaitsForTheAgreementAndOpensStageOneAndTheNextOpensTheMap) {
    Wait(0.8f);
    EXPECT_EQ(engine().SceneName(), "Splash");
    Wait(30);
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::Main);
    EXPECT_THAT(OpenWindowNames(), ElementsAre("agreement_window"));
    const Image& bar = UI_Main::Instance()->node().Child<Image>("progress_bar");
    // The bar stands still at half for as long as the agreement is open. Boot then gets past the
    // agreement and the bar fills up.
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.5f);

    Boot();
    EXPECT_FLOAT_EQ(bar.fillAmount, 1);
    EXPECT_THAT(TakeSounds(), Contains("intro_bgm"));
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::ThreeMatch);
    EXPECT_EQ(Match().m_StageIndex, 1);

    Restart(true);
    Wait(10);
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::WorldMap);
    // Exactly the root of the current state is active and all the others are off.
    for (const UI_Base* root : Manager().m_uiRootInfo) EXPECT_EQ(root->node().IsActive(), root == Manager().m_CrruntUI);
}

TEST_F(StartUpTest, EachStageWaitsForTheOneBefore) {
    using platform::Call;
    using platform::Outcome;
    platform::Switchboard& answers = game().services().switchboard;
    // Holds back the answers to three requests that start-up makes one after another. Each Resume
    // below lets through the one then waiting, and the later requests are held in their turn, so
    // three calls are needed.
    for (const Call call : {Call::UpdateInfo, Call::NotificationPermission, Call::ConsentUpdate})
        answers.Set(call, Outcome::Defer);
    // Both signs are functions, so that they are asked afresh at each check.
    const auto timeServiceStarted = [] { return TimeManager::Instance()->IsRateStage(20); };
    const auto advertisingStarted = [] { return AdManager::Instance()->IsInit(); };

    Wait(10);
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::Main);
    // The text tables are loaded before the update check is answered, so windows shown later have
    // their words.
    EXPECT_NE(TableDataManager::Instance()->GetLocalizeText(190), "NULL Not Load");
    EXPECT_THAT(OpenWindowNames(), IsEmpty()) << "the agreement waits for the update check";

    answers.Resume();
    Wait(1);
    EXPECT_THAT(OpenWindowNames(), ElementsAre("agreement_window"));
    Wait(10);
    EXPECT_FALSE(timeServiceStarted()) << "the rest waits for the agreement";
    Press("accept");
    Wait(10);
    EXPECT_FALSE(timeServiceStarted()) << "the time service waits for the notification permission";

    answers.Resume();
    Wait(10);
    EXPECT_TRUE(timeServiceStarted());
    EXPECT_TRUE(Manager().IsRequestNotificationPermission);
    EXPECT_FALSE(advertisingStarted()) << "advertising waits for consent";
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::Main);

    answers.Resume();
    Wait(10);
    EXPECT_TRUE(advertisingStarted());
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::ThreeMatch);
    EXPECT_FALSE(Saved().gameOption.GamePlayFirst);
}

TEST_F(StartUpTest, OnceNothingIsAwaitedStartUpTakesAFewFrames) {
    Settings::Current().scene.agreement = false;
    // The test for the instance comes first, because Manager would dereference null in the frames
    // before the manager exists.
    WaitUntil([] { return GameManager::Instance() && Manager().IsStartingUp(); }, "start-up");
    int frames = 0;
    // The limit of one second makes a start-up that hangs fail the check below instead of looping
    // without end.
    for (; Manager().IsStartingUp() && frames < Time::kFramesPerSecond; ++frames) Step();
    // A frame after each stage of the bar, and one or two for each request answered at once.
    EXPECT_LE(frames, 12);
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::ThreeMatch);
}

// Builds its own game instead of using the fixture, because it needs a copy of the resources from
// which one window has been removed.
TEST(BrokenStartUpTest, WithoutItsAgreementWindowTheGameSaysSoAndQuitsUnaccepted) {
    namespace fs = std::filesystem;
    const test::TempFolder folder;
    fs::copy(Resources::Locate(), folder.Path(), fs::copy_options::recursive);
    fs::remove(folder / "ui/agreement_window.json");
    Resources resources(folder.Path());
    ScriptedEnvironment environment;
    test::CapturedLog log;

    Game game({.resources = resources, .environment = environment, .looks = false, .isolated = true});
    for (int frame = 0; frame < 10 * Time::kFramesPerSecond; ++frame) game.engine().Step();
    EXPECT_TRUE(game.engine().IsQuitRequested());
    EXPECT_THAT(log.Take(), testing::HasSubstr("ui/agreement_window"));
    // The state has not gone past Main, so the agreement was not taken as accepted when its window
    // could not be shown.
    EXPECT_EQ(GameManager::Instance()->GetGameState(), GAMESTATE::Main);
}

TEST_F(StartUpTest, AStateWithoutItsRootLeavesNoRootLive) {
    Boot();
    // Takes the root of the Main state off the list, so that the change of state below finds none.
    // The state still changes, but the previous root must not stay active or current.
    std::erase_if(Manager().m_uiRootInfo, [](const UI_Base* root) { return root->m_GameState == GAMESTATE::Main; });
    Manager().SetGameState(GAMESTATE::Main);
    EXPECT_EQ(Manager().m_CrruntUI, nullptr);
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::Main);
    for (const UI_Base* root : Manager().m_uiRootInfo) EXPECT_FALSE(root->node().IsActive());
}

TEST_F(StartUpTest, OfflineItSignsNobodyInAndStillEnds) {
    environment().online = false;
    Boot();
    // Being offline must not hold up start-up: no sign-in takes place and no daily gift is
    // offered, yet the first run is completed and saved as such.
    EXPECT_FALSE(GamesServiceManager::IsSignedIn());
    EXPECT_FALSE(TimeManager::Instance()->IsDailyReward());
    EXPECT_FALSE(Saved().gameOption.GamePlayFirst);
}

TEST_F(StartUpTest, TheSystemLanguageCountsOnlyOnTheFirstRun) {
    // Chinese counts as supported in its traditional form, by region or by script, and zh_CN falls
    // back to English. The code kok must not be taken for Korean because of its first two letters.
    // The order matters too: the last entry leaves the system in German for the Boot after the
    // loop.
    const std::pair<const char*, const char*> codes[] = {{"pt_BR", "pt"}, {"zh_TW", "zh_tw"}, {"zh-Hant", "zh_tw"},
                                                         {"zh_CN", "en"}, {"ru", "en"},       {"", "en"},
                                                         {"kok", "en"},   {"de_AT", "de"}};
    for (const auto& [system, code] : codes) {
        environment().language = system;
        EXPECT_EQ(GameManager::LanguageCode(), code) << system;
    }
    Boot();
    EXPECT_EQ(Spoken(), Language::DE);

    Restart();
    // The system now speaks French, but the German chosen on the first run was saved and wins.
    environment().language = "fr";
    Boot();
    EXPECT_EQ(Spoken(), Language::DE);

    // A stored number that matches no language gives English, not the French of the system.
    SecurityPlayerPrefs::SetInt(TableDataManager::kLanguageKey, 99);
    Restart();
    Boot();
    EXPECT_EQ(Spoken(), Language::EN);
}

TEST_F(StartUpTest, FromTheEditorItStartsThatStageAndKeepsTheOneClock) {
    Settings::Current().scene.agreement = false;
    environment().online = false;
    WaitUntil([] { return TimeManager::Instance(); }, "the main scene");
    const TimeManager* clock = TimeManager::Instance();
    // The stage has to be replaced before the editor starts it, since the board is laid from
    // whatever is registered then.
    MatchManager::SubstituteStage(7, ParseSketch("goal Red 3; R R : R; : : : :"));

    GameManager::PlayFromEditor(7);
    Wait(1);
    EXPECT_TRUE(Manager().isPlayFromEditor);
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::ThreeMatch);
    EXPECT_EQ(Match().m_StageIndex, 7);
    // A run from the editor does not use up the first run, so the flag stays set.
    EXPECT_TRUE(Saved().gameOption.GamePlayFirst);
    // Comparing with the pointer taken before the start shows that the same clock is still there
    // and that no second one was added.
    EXPECT_THAT(engine().Root().GetAllInChildren<TimeManager>(), ElementsAre(clock));
}

TEST_F(StartUpTest, TheSoundSwitchesOfTheSavedGameHoldFromTheFirstFrame) {
    Boot();
    Saved().gameOption.Bg_Snd = false;
    Saved().gameOption.Effect_Snd = false;
    // The switches were changed in memory, and the next run has to find them in the saved data.
    Saved().SaveData();
    Restart();
    WaitUntil([] { return SoundManager::Instance() && UI_Main::Instance(); }, "the main scene");
    Step(2);
    EXPECT_FALSE(SoundManager::Instance()->isBGM);
    EXPECT_FALSE(SoundManager::Instance()->isEffect);
    // Throws away what was recorded up to here, so that the last check covers just the sounds made
    // from now on.
    TakeSounds();
    Boot();
    EXPECT_EQ(Manager().GetGameState(), GAMESTATE::WorldMap);
    EXPECT_FALSE(SoundManager::Instance()->isBGMPlaying);
    EXPECT_THAT(TakeSounds(), IsEmpty());
}

TEST_F(StartUpTest, WhileBonusTimeIsSkippedTheNextStageWaitsForItsEnd) {
    Play("goal Red 30; RRBR:::::; :::::::::; :::::::::; :::::::::");
    MatchManager::SubstituteStage(2, ParseSketch("goal Red 5; R R : R"));
    Match().MatchPause = true;  // As a tap on the offer to skip leaves it.

    // Asks for stage 2 while the board of stage 1 is paused. The request has to wait, which the
    // unchanged stage index shows.
    Manager().GameStart(2);
    Wait(2);
    EXPECT_EQ(Match().m_StageIndex, 1) << "nothing has brought the board to its end yet";
    // Swapping the blue piece with the red one beside it lines up three reds. The board then runs
    // its course and lets the waiting stage begin.
    Swap(3, 0, 2, 0);
    WaitUntil([] { return Match().m_StageIndex == 2; }, "the next stage");
    // The pause belonged to the old stage and must not carry over, or the new board would stand
    // still.
    EXPECT_FALSE(Match().MatchPause);
}

TEST_F(StartUpTest, QuittingSavesWhatWasNotSavedYet) {
    Boot();
    TimeManager::Instance()->SetDailyReward();  // Today's gift might be coins.
    // Written straight into the data without a save, so the coins can reach the next run only if
    // quitting stores them.
    Saved().gameAsset.MyGold = 77;
    Restart();
    Boot();
    EXPECT_EQ(Saved().gameAsset.MyGold, 77);
}

TEST_F(StartUpTest, ASaveThatCannotReachTheDiskIsLoggedAndThePlayGoesOn) {
    Boot();
    const std::filesystem::path store = folder / "preferences.json";
    std::filesystem::remove(store);
    // A folder with something in it now has the name of the file, so writing the preferences
    // fails.
    std::filesystem::create_directories(store / "in the way");
    test::CapturedLog log;
    PlayerAssetManager::Instance()->AddCoin(50);
    EXPECT_THAT(log.Take(), testing::HasSubstr("preferences.json: cannot save"));
    Press("notice_window/ok");  // The player is told, over the briefing, that progress cannot be saved.
    Settle();
    Press("start");
    Settle();
    EXPECT_EQ(Match().m_MatchState, MatchState::Playing);

    std::filesystem::remove_all(store);
    TimeManager::Instance()->SetDailyReward();  // Today's gift might be coins.
    // With the obstacle gone, the next save writes the whole balance. The 50 coins that failed to
    // reach the disk were kept in memory, so 50 + 1 gives 51.
    PlayerAssetManager::Instance()->AddCoin(1);
    Restart(true);
    Boot();
    EXPECT_EQ(Saved().gameAsset.MyGold, 51);
}

TEST_F(StartUpTest, TheCamerasFollowTheScreenAndSaySoOnce) {
    Boot();
    int changes = 0;
    GameManager::ResolutionChange->Subscribe(Manager(), [&] { ++changes; });
    // The size grows with the height of the screen relative to its width: 5.9 at 16:9, 6.64 at 2:1
    // and 7.2 at 13:6. The wider 3:4 screen stays at 5.9, which acts as the lower bound.
    const std::pair<glm::ivec2, float> cases[] = {
        {{1080, 1920}, 5.9f}, {{1080, 2160}, 6.64f}, {{1080, 2340}, 7.2f}, {{1536, 2048}, 5.9f}};
    for (const auto& [screen, size] : cases) {
        engine().SetScreenSize(screen);
        Step(3);
        EXPECT_FLOAT_EQ(Manager().m_matchCamera->orthographicSize, size);
        EXPECT_FLOAT_EQ(Manager().m_uguiCamera->orthographicSize, size);
    }
    // Four new screen sizes give four notices, although three frames pass after each. The last one
    // counts too, even though its camera size equals the first.
    EXPECT_EQ(changes, 4);
}

TEST_F(StartUpTest, TheLoadingOverlayCoversEveryButton) {
    Boot();
    // Opens a window so that there is a button to cover. Its ok button must be pressable again
    // once the overlay is hidden.
    WindowManager::Instance()->Open(WindowIds::notice_window);
    Settle();
    Loading::Instance()->SetShow(true);
    EXPECT_THAT(PressableButtons(), IsEmpty());
    Loading::Instance()->SetShow(false);
    EXPECT_THAT(PressableButtons(), Contains("ok"));
}

TEST_F(StartUpTest, AchievementsAdvancePastEveryThresholdReachedButOnlyWhenSignedIn) {
    environment().online = false;
    Boot();
    Manager().GamesService_AchivenmentCompare(GameManager::Achivenment::StageClear, 25);
    // Offline the index does not move, so the achievement can still be reported by a later
    // signed-in run.
    EXPECT_EQ(Saved().gameAchivenment.ClearStageIndex, 0);

    // Signing in is part of start-up, so the connection has to be there before the restart.
    environment().online = true;
    Restart();
    Boot();
    ASSERT_TRUE(GamesServiceManager::IsSignedIn());
    // One call moves the index past the three thresholds up to 25. The second round must leave it
    // at 3, because nothing new has been reached.
    for (int twice = 0; twice < 2; ++twice) {
        Manager().GamesService_AchivenmentCompare(GameManager::Achivenment::StageClear, 25);  // 1, 10 and 20.
        EXPECT_EQ(GameData::LoadData()->gameAchivenment.ClearStageIndex, 3);
    }
    Manager().GamesService_AchivenmentCompare(GameManager::Achivenment::Combo, 1000);
    EXPECT_EQ(Saved().gameAchivenment.ComboIndex, 5);
}

TEST_F(StartUpTest, TheTestModesNeedTheSandboxMarkerAndUnlockUpToTheNumberedFolder) {
    Boot();
    const Settings::Markers& markers = Settings::Current().markers;
    const std::filesystem::path root = markers.root;
    // Two numbered folders show that the highest number counts and not the last one created: 25
    // wins over 12.
    std::filesystem::create_directories(root / markers.stage / "25");
    std::filesystem::create_directories(root / markers.stage / "12");
    std::filesystem::create_directories(root / markers.adTest);
    // The other marker folders exist already, but they have no effect until the sandbox folder is
    // there as well.
    EXPECT_FALSE(Manager().ModeCheck());
    EXPECT_FALSE(GameManager::AdTest());

    std::filesystem::create_directories(root / markers.sandbox);
    // Saves a score for stage 3, so that the 0 found below proves that the mode replaces earlier
    // results.
    Saved().SSD_GetData(3).SetBestScore(900, true);
    EXPECT_TRUE(GameManager::AdTest());
    EXPECT_TRUE(Manager().ModeCheck());
    GameData stored = *GameData::LoadData();
    EXPECT_EQ(stored.gameInfo.currentStage, 25);
    // Stage 25 is the current one, so the 24 before it count as cleared with three stars each, 72
    // in all.
    EXPECT_EQ(stored.TotalStarCount(), 24 * 3);
    EXPECT_EQ(stored.SSD_GetData(3).m_bestScore, 0);
    EXPECT_EQ(stored.gameAsset.BackgroundStage, 20);
    EXPECT_EQ(stored.gameAsset.MyStar, 100);
    EXPECT_EQ(stored.gameAsset.MyReservesGold, 3000);
    EXPECT_THAT(stored.gameAsset.CashItemCover, ElementsAre(false, false, false));
}

}  // namespace
}  // namespace game
