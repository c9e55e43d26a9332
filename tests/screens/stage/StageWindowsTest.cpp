/*
 * Takes the windows around a stage through their paths: the briefing before play, the continue and
 * game over windows when the moves run out, and the pause and quit windows. The tests press the
 * real buttons and then look at the open windows, the match and the save. Running out of moves is
 * brought about directly by the fixture, so a test can do it several times on one board. Prices,
 * coins and failure counts live in shared objects, so the order of steps within a test matters.
 */
#include "core/sound/SoundManager.h"
#include "core/tables/TableDataManager.h"
#include "screens/windows/stage/MissionWindow.h"
#include "tests/screens/PlayScreenTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StageWindowsTest : public PlayScreenTest {
protected:
    void RunOutOfMoves() {
        // The move limit is changed in the stage's own data, and the mission step then makes the
        // match find that no move is left.
        Match().m_CSD->limit_Move = 0;
        Match().SetStep(StepType::Mission);
        WaitForWindow(WindowIds::game_continue_window);
    }
};

TEST_F(StageWindowsTest, TheBriefingShowsTheGoalsAndStartsPlayByItself) {
    PlayBoard("goal Red 12; goal Blue 7");
    Match().StartGame(1);
    // The briefing lasts about 3 seconds: at 2.9 it is still up and the match is being prepared,
    // and at 3.4 it has closed and play has begun.
    Wait(2.9f);
    EXPECT_EQ(TextOf("mission_window/goal_2/count"), "7");
    EXPECT_TRUE(Shows("mission_window/goal_2"));
    EXPECT_FALSE(Shows("mission_window/goal_3") || Shows("mission_window/offer"));
    EXPECT_EQ(Match().m_MatchState, MatchState::PrepareGame);
    Wait(0.5f);
    EXPECT_THAT(OpenWindowNames(), IsEmpty());
    EXPECT_EQ(Match().m_MatchState, MatchState::Playing);
}

TEST_F(StageWindowsTest, TheBriefingsTimeRunsFromItsComingUpAndNotFromALaterOpening) {
    PlayBoard("goal Red 12");
    Match().StartGame(1);
    Wait(2);
    // Opened again after 2 seconds. The time must not begin anew: 3.5 seconds after the start the
    // briefing is gone, whereas a fresh count would keep it until about 5.
    WindowManager::Instance()->Open<MissionWindow>(WindowIds::mission_window)->MissioninfoSetting(*Match().m_CSD);
    Wait(1.5f);
    EXPECT_THAT(OpenWindowNames(), IsEmpty());
    EXPECT_EQ(Match().m_MatchState, MatchState::Playing);
}

TEST_F(StageWindowsTest, TheBriefingCopesWithAnyNumberOfGoals) {
    PlayBoard("moves 9");
    auto& briefing = *WindowManager::Instance()->Open<MissionWindow>(WindowIds::mission_window);
    Stage stage;
    // More goals than the fourth place that is checked; the extra one must do no harm.
    stage.missionInfo.assign(5, {MissionType::OrderN, MissionKind::Red, 1});
    briefing.MissioninfoSetting(stage);
    EXPECT_TRUE(Shows("mission_window/goal_4"));
    // The same open window is filled again, so it has to hide the places that the five goals had
    // switched on.
    stage.missionInfo.clear();
    briefing.MissioninfoSetting(stage);
    EXPECT_FALSE(Shows("mission_window/goal_1"));
}

TEST_F(StageWindowsTest, TheFirstContinueIsFreeAndLaterOnesCostMoreAndMore) {
    PlayBoard("moves 9");
    Assets().AddCoin(1000);
    // The price rises up to the third continue and stays there. Together they cost 450, so the
    // 1,000 coins suffice.
    for (const int price : {0, 90, 180, 180}) {
        const int coins = Assets().GetCoin();
        RunOutOfMoves();
        EXPECT_EQ(Shows("game_continue_window/price"), price > 0);
        // The point is kept because the second click comes when the window is already leaving.
        // That click must neither charge nor grant moves again, hence one price and 5 moves, not
        // 10.
        const Vec2 button = PressPointOf("continue");
        Click(button);
        Click(button);
        Settle();
        EXPECT_EQ(coins - Assets().GetCoin(), price);
        EXPECT_EQ(MovesLeft(), 5);
    }
}

TEST_F(StageWindowsTest, AContinueIsRefusedWithoutAPriceOrWithoutTheCoins) {
    PlayBoard("moves 9");
    // Counts as one continue already used, so the next is no longer free and costs 90.
    Match().CountineFail = 1;
    // One coin short of the price.
    Assets().AddCoin(89);
    auto& prices = TableDataManager::Instance()->m_buyprice;
    // Empties the price table and keeps its contents, so that the continue has no price at all.
    const auto shipped = std::exchange(prices, {});
    RunOutOfMoves();
    PressAndSettle("continue");
    EXPECT_THAT(OpenWindowNames(), ElementsAre("game_continue_window"));

    // The table belongs to a shared singleton, so it is put back before the case with too few
    // coins.
    prices = shipped;
    PlayBoard("moves 9");
    Match().CountineFail = 1;
    RunOutOfMoves();
    PressAndSettle("continue");
    // With a price but too few coins the shop opens on top, and the continue window stays beneath
    // it. Neither coins nor moves change.
    EXPECT_THAT(OpenWindowNames(), ElementsAre("game_continue_window", "shop_window"));
    EXPECT_EQ(Assets().GetCoin(), 89);
    EXPECT_EQ(MovesLeft(), 0);
}

TEST_F(StageWindowsTest, GivingUpCountsTheFailureAndOffersAReplayOrTheMap) {
    PlayBoard("moves 9");
    RunOutOfMoves();
    PressAndSettle("give_up");
    EXPECT_THAT(OpenWindowNames(), ElementsAre("game_over_window"));
    EXPECT_EQ(Saved().SSD_GetData(1).m_totalFailCnt, 1);
    PressAndSettle("game_over_window/replay");
    PressAndSettle("mission_window/start");
    // The replay starts over with the full 9 moves.
    EXPECT_EQ(MovesLeft(), 9);

    RunOutOfMoves();
    // Back takes the place of the buttons: the first one gives up, and the second leaves the game
    // over window for the map.
    for (int i = 0; i < 2; ++i) {
        Back();
        Settle();
    }
    EXPECT_FALSE(IsOnBoardScreen());
}

TEST_F(StageWindowsTest, ReplayFromThePauseIsAFailureOnlyNearTheEnd) {
    // 6 moves left do not count as a failure, 5 do. The 6 come first, so that the saved count is
    // still 0 when the 5 are tried.
    for (const int moves : {6, 5}) {
        PlayBoard(fmt::format("moves {}", moves));
        PressAndSettle("Pause");
        EXPECT_EQ(Match().m_TouchState, TouchState::NotTouch);
        PressAndSettle("pause_window/replay");
        EXPECT_THAT(OpenWindowNames(), ElementsAre("mission_window"));
        EXPECT_EQ(Saved().SSD_GetData(1).m_failCnt, moves == 5 ? 1 : 0);
    }
}

TEST_F(StageWindowsTest, ThePauseSwitchesAreSavedAtOnce) {
    PlayBoard("moves 9");
    PressAndSettle("Pause");
    // Both switches start on, so the first round turns them off and the second on again. Each is
    // read back from a freshly loaded save, not from the running game.
    for (const bool on : {false, true}) {
        PressAndSettle("pause_window/music");
        EXPECT_EQ(GameData::LoadData()->gameOption.Bg_Snd, on);
        PressAndSettle("pause_window/sound");
        EXPECT_EQ(GameData::LoadData()->gameOption.Effect_Snd, on);
        EXPECT_EQ(SoundManager::Instance()->isBGMPlaying, on);
        EXPECT_EQ(SoundManager::Instance()->isEffect, on);
        EXPECT_EQ(Shows("pause_window/music/on"), on);
        EXPECT_EQ(Shows("pause_window/sound/off"), !on);
    }
}

TEST_F(StageWindowsTest, QuittingLeavesTheStageAndThenAsksBeforeLeavingTheGame) {
    PlayBoard("moves 9");
    PressAndSettle("Pause");
    PressAndSettle("pause_window/quit");
    ASSERT_FALSE(IsOnBoardScreen());

    Back();
    Settle();
    // Declining must close the question and leave the game running, so that Back can ask a second
    // time.
    PressAndSettle("keep_playing");
    EXPECT_FALSE(engine().IsQuitRequested());
    Back();
    Settle();
    Press("game_quit_window/quit");
    EXPECT_TRUE(engine().IsQuitRequested());
}

}  // namespace
}  // namespace game
