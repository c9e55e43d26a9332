/*
 * Plays stages to their end and checks what follows: the windows, the saved record, the continues
 * after a loss, the bonus time after a win and the events that are logged. Many tests make the
 * deciding match with a single swap on RRBR and choose the outcome by the number of reds in the
 * goal, 3 for a win and 9 for a loss. WaitFor stops as soon as the game reaches a state, while
 * Settle lets things come to rest before the windows and records are read.
 */
#include <fmt/core.h>

#include "core/util/NumberText.h"
#include "engine/storage/Json.h"
#include "engine/ui/Text.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/stage/GameContinueWindow.h"
#include "tests/board/BoardTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class OutcomeTest : public BoardTest {
protected:
    static int Count(ItemType type) {
        const auto holds = [type](const Board* cell) { return cell->m_item && cell->m_item->m_ItemType == type; };
        return static_cast<int>(std::ranges::count_if(Match().m_ListBoard, holds));
    }

    void WaitFor(MatchState state) {
        WaitUntil([state] { return Match().m_MatchState == state; }, "the change of state");
    }
};

TEST_F(OutcomeTest, MeetingTheGoalOnTheLastMoveClearsAndUnlocksTheNextStage) {
    Lay("moves 1; goal Red 3; RRBR");
    // Two earlier fails, so that the 0 in the stored record shows that a win resets the count.
    Saved().SSD_GetData(1).m_failCnt = 2;
    Move(3, 0, 2, 0);
    EXPECT_THAT(OpenWindowNames(), ElementsAre("game_result_window"));
    // The one move was spent on the win, so none is left to become a bonus piece.
    EXPECT_THAT(TakeSounds(), testing::Not(testing::Contains("create_bonus")));
    EXPECT_EQ(GameData::LoadData()->gameInfo.currentStage, 2);
    const StageSaveData stored = *GameData::SSD_Load(1);
    EXPECT_THAT((std::array{stored.m_failCnt, stored.m_totalPlayCnt, stored.m_totalClearCnt}), ElementsAre(0, 1, 1));
}

TEST_F(OutcomeTest, ABriefingThatIsStillClosingWhenThePlayerLeavesStartsNothing) {
    Lay("jewel _ makeKey; _ _ .");
    GameManager::Instance()->GameStart(1);
    Settle();
    ASSERT_THAT(OpenWindowNames(), ElementsAre("mission_window"));
    Back();
    // One frame after Back the window is still closing, and the game is ended right then; what the
    // closing would have started must not follow.
    Step();
    Match().EndGame();
    Wait(2);
    EXPECT_NE(Match().m_MatchState, MatchState::Playing);
    EXPECT_EQ(Match().m_Step, nullptr);
}

TEST_F(OutcomeTest, ClearingAnOlderStageKeepsTheProgress) {
    OpenMap(7);
    Play("moves 1; goal Red 3; RRBR", 3);
    Swap(3, 0, 2, 0);
    WaitFor(MatchState::GameClear);
    // Stage 8 was already open; clearing stage 3 must not set the progress back to 4.
    EXPECT_EQ(Saved().gameInfo.currentStage, 8);
}

TEST_F(OutcomeTest, ThreeFailsOfferFiveMovesWithNothingThenABombThenARainbowToo) {
    environment().online = false;  // With no advertisement to watch, the first one is free.
    Lay("moves 1; spawn default -; RRBR; ##; :::::::::; :::::::::");
    Saved().gameAsset.MyGold = 100'000;
    Move(3, 0, 2, 0);
    // What the board holds after each continue, added up: the second brings a bomb, the third
    // another bomb and a rainbow.
    for (const auto& [bombs, rainbows] : {std::pair{0, 0}, {1, 0}, {2, 1}}) {
        ASSERT_THAT(OpenWindowNames(), ElementsAre("game_continue_window"));
        WindowManager::Instance()->GetWindow<GameContinueWindow>(WindowIds::game_continue_window)->Click_Continue();
        WaitFor(MatchState::Playing);
        Settle();
        EXPECT_EQ(MovesLeft(), 5);
        EXPECT_EQ(Count(ItemType::Bomb), bombs);
        EXPECT_EQ(Count(ItemType::Rainbow), rainbows);

        // Takes the moves away and runs the matching step, which ends in the next loss without
        // another swap.
        Match().m_CSD->limit_Move = 0;
        Match().SetStep(StepType::Matching);
        Settle();
    }
    // One loss before the first continue and one after each of the three.
    EXPECT_EQ(GameData::SSD_Load(1)->m_failCnt, 4);
}

TEST_F(OutcomeTest, ALostPlayLogsTheContinuesThatWereTaken) {
    Play("RRBR");
    std::vector<int> logged;
    game().services().tracking.recorded.Subscribe(Match(), [&logged](const Json& line) {
        if (line["event"] == "Stage_Continue") logged.push_back(line["parameters"]["Count"]);
    });
    // A lost play has one more fail than continues, so 3 fails log 2, and without a fail the
    // number stays at 0 rather than going to -1.
    for (const int fails : {0, 1, 3}) {
        Match().CountineFail = fails;
        Match().Analytics_GameEnd(false);
    }
    EXPECT_THAT(logged, ElementsAre(0, 0, 2));
}

// Play time is the device's real time, which runs on when the game's own falls behind; a play during which the
// application went to the background logs none.
TEST_F(OutcomeTest, PlayTimeIsRealTimeAndNoneIsLoggedAfterAStayInTheBackground) {
    using namespace std::chrono_literals;
    Boot();
    std::vector<int> logged;
    game().services().tracking.recorded.Subscribe(Match(), [&logged](const Json& line) {
        if (line["event"] == "Stage_PlayTime") logged.push_back(line["parameters"]["Time"]);
    });
    environment().lag = 1000s;  // Before the stage starts, which counts for nothing.
    for (const bool inBackground : {false, true}) {
        for (const bool cleared : {true, false}) {
            SCOPED_TRACE(fmt::format("{}{}", cleared ? "cleared" : "lost", inBackground ? " after a stay away" : ""));
            logged.clear();
            // Game time at the start, for the upper limit below: the logged time may exceed the
            // 100 seconds of lag by no more than the play itself took.
            const double started = Time::Now();
            Lay(fmt::format("moves 1; spawn default -; RRBR; goal Red {}", cleared ? 3 : 9));
            if (inBackground) {
                SetInBackground(true);
                SetInBackground(false);
                ASSERT_THAT(OpenWindowNames(), ElementsAre("pause_window"));
                Back();
                Settle();
            }
            environment().lag += 100s;
            Move(3, 0, 2, 0);
            if (!cleared) {
                ASSERT_THAT(OpenWindowNames(), ElementsAre("game_continue_window"));
                Back();  // Declined: the game is over.
                Settle();
            }
            ASSERT_THAT(OpenWindowNames(), ElementsAre(cleared ? "game_result_window" : "game_over_window"));

            if (inBackground) {
                EXPECT_THAT(logged, testing::IsEmpty());
                continue;
            }
            ASSERT_EQ(logged.size(), 1u);
            EXPECT_GE(logged[0], 100);
            EXPECT_LE(logged[0], 100 + Time::Now() - started);
        }
    }
}

TEST_F(OutcomeTest, BonusTimeTurnsEachMoveLeftIntoAPieceAndFiresThemAll) {
    for (const bool colourless : {true, false}) {
        SCOPED_TRACE(colourless ? "colourless" : "coloured");
        Boot();
        Match().IsSpecialItemEx = colourless;
        // The swap leaves three of the four moves, hence three bonus pieces. The bomb that is
        // there from the start has to go off too before GetSpecialItem finds nothing.
        Play("moves 4; goal Red 3; RRBR:::::; :::::::::; :::::::::; bomb+G : : : : : : : :");
        Swap(3, 0, 2, 0);
        WaitFor(MatchState::GameClear);
        EXPECT_EQ(std::ranges::count(TakeSounds(), "create_bonus"), 3);
        EXPECT_EQ(Match().GetSpecialItem(), nullptr);
        EXPECT_FALSE(UI_ThreeMatch::Instance()->m_MatchPause->IsActive());
    }
}

TEST_F(OutcomeTest, SkippingBonusTimeStillCountsTheMovesLeft) {
    Play("moves 41; goal Red 3; RRBR:::::; :::::::::; :::::::::; :::::::::");
    Swap(3, 0, 2, 0);
    WaitUntil([] { return UI_ThreeMatch::Instance()->m_MatchPause->IsActive(); }, "the offer to skip");
    Tap(0, 0);
    const int scoreAtSkip = Match().GameScore;
    WaitFor(MatchState::GameClear);
    const auto placed = std::ranges::count(TakeSounds(), "create_bonus");
    EXPECT_LT(placed, 15);
    // The swap used one of the 41 moves. Those of the other 40 that were not placed as pieces must
    // still bring at least the score for creating one each.
    EXPECT_GE(Match().GameScore - scoreAtSkip,
              (40 - placed) * ItemManager::GetItemInfo(ItemType::BonusBomb)->CreateScore);

    // Skipping must not leave its pause on for the next stage.
    GameManager::Instance()->GameEnd();
    Wait(1);
    Play("RRBR");
    EXPECT_FALSE(Match().MatchPause);
}

TEST_F(OutcomeTest, SkippingThousandsOfMovesCountsThemAllAndHoldsAtTheHighestScore) {
    // The sums are made in 64 bits, because the largest case can go beyond what the int score
    // holds.
    constexpr std::int64_t kHighest = std::numeric_limits<int>::max();
    const ItemTraits& bonus = *ItemManager::GetItemInfo(ItemType::BonusBomb);
    // Played in this order, each is the stage's best so far; the third star asks for 2,000,000,000.
    for (const int moves : {2'001, 20'001, 1'000'001}) {
        SCOPED_TRACE(moves);
        Play(
            fmt::format("moves {}; goal Red 3; set scoreStar2 2000 scoreStar3 2000000000; "
                        "RRBR:::::; :::::::::; :::::::::; :::::::::",
                        moves));
        Swap(3, 0, 2, 0);
        WaitUntil([] { return UI_ThreeMatch::Instance()->m_MatchPause->IsActive(); }, "the offer to skip");
        Tap(0, 0);
        const int scoreAtSkip = Match().GameScore;
        WaitFor(MatchState::GameClear);
        Settle();

        // Each move left would have made a bonus piece and burst it, the n-th burst of the stage scoring n times.
        const std::int64_t left = moves - 1 - std::ranges::count(TakeSounds(), "create_bonus");
        // Bursts that score 1, 2, 3 and so on up to left times the base add up to left * (left +
        // 1) / 2 times the base: three moves would give 6.
        const std::int64_t least = scoreAtSkip + left * bonus.CreateScore + bonus.DestoryScore * left * (left + 1) / 2;
        const std::int64_t score = Match().GameScore;
        const bool beyondTheHighest = least >= kHighest;
        if (beyondTheHighest) {
            EXPECT_EQ(score, kHighest);
        } else {
            // What the pieces left on the board add, each worth at most a bonus piece's last burst.
            EXPECT_GE(score, least);
            EXPECT_LT(score, least + MatchDefine::CellCount * bonus.DestoryScore * (moves + MatchDefine::CellCount));
        }
        // The count-up runs in floats, which miss most whole numbers this large; it must still land on the score.
        EXPECT_EQ(UI_ThreeMatch::Instance()->node().Child<Text>("points/score_text").GetText(), GroupedNumber(score));
        const StageSaveData stored = *GameData::SSD_Load(1);
        EXPECT_EQ(stored.m_bestScore, score);
        // The third star stands at 2,000,000,000, a little below the highest score of
        // 2,147,483,647, so a capped score earns it.
        EXPECT_EQ(stored.m_bestStartCnt, beyondTheHighest ? 3 : 2);
    }
}

TEST_F(OutcomeTest, BonusTimeEndsOnAnEmptyBoardAndLeavesNoOfferToSkip) {
    Play("goal Red 2; spawn default -; lineX R R");
    // The line piece takes both reds, which meets the goal and leaves no piece for the remaining
    // moves to turn into bonuses.
    Tap(0, 0);
    WaitFor(MatchState::GameClear);
    Wait(2);
    EXPECT_FALSE(UI_ThreeMatch::Instance()->m_MatchPause->IsActive());
}

TEST_F(OutcomeTest, ThePauseWindowClosesWhenTheStageEndsBeneathIt) {
    for (const auto& [goal, window] : {std::pair{"3", "game_result_window"}, {"9", "game_continue_window"}}) {
        Lay(std::string("moves 1; spawn default -; RRBR; goal Red ") + goal);
        Swap(3, 0, 2, 0);
        // Opened while the swap is still under way, so that the stage ends beneath the window.
        WindowManager::Instance()->Open(WindowIds::pause_window);
        Wait(4);
        EXPECT_THAT(OpenWindowNames(), ElementsAre(window));
    }
}

TEST_F(OutcomeTest, NothingOfAnAbandonedStageLandsInTheNext) {
    // Breaks the first stage off at a different point each time. The step of 7 makes odd and even
    // frames take turns, so the stage is by turns ended first and replaced directly by the next
    // Play.
    for (int frames = 1; frames < 100; frames += 7) {
        SCOPED_TRACE(frames);
        Play("goal Red 30; colors RYG; # # R; R R B R lineX; . . . . .; . . . . .");
        // Reds for the refill, to keep the first stage busy while it is being left.
        Feed({ColorType::RED, ColorType::RED, ColorType::RED, ColorType::RED, ColorType::RED});
        Swap(2, 0, 2, 1);
        Step(frames);
        if (frames % 2 == 0) Match().EndGame();

        Play("goal Red 30; RRBR#GY; YBGPO");
        Wait(2);
        EXPECT_EQ(Corner(5, 2), "RRBR_/YBGPO");
        EXPECT_EQ(Match().GameScore, 0);
        EXPECT_EQ(MovesLeft(), 20);
        EXPECT_EQ(MissionManager::Instance()->List_MsInfo_UI.front().count, 30);
        // Six pieces in the upper row and five in the lower; one more would be left over from the
        // first stage.
        EXPECT_EQ(Match().node().GetAllInChildren<Item>().size(), 11);
        EXPECT_FALSE(*Board::IsTutorialSeed);
        ExpectPiecesAtRest();
    }
}

TEST_F(OutcomeTest, AStageWithoutARecordReturnsToTheMapWithANotice) {
    Play("RRBR");
    GameManager::Instance()->GameStart(9999);
    Settle();
    EXPECT_EQ(GameManager::Instance()->GetGameState(), GAMESTATE::WorldMap);
    EXPECT_THAT(OpenWindowNames(), testing::Contains("notice_window"));
}

}  // namespace
}  // namespace game
