/*
 * Checks which move the game suggests to an idle player and what becomes of a board that has no
 * move left. Match() holds the suggestion as a list of pieces, which Shown turns into cell
 * coordinates in list order. Two tests take the refill away so that a match uses up the last move,
 * then follow the board into the shuffle or the loss.
 */
#include "tests/board/BoardTest.h"

namespace game {
namespace {

class HintTest : public BoardTest {
protected:
    /// The piece to move is last.
    static std::string Shown(const std::vector<Handle<Item>>& pieces) {
        BoardList cells;
        for (const Handle<Item>& piece : pieces) cells.push_back(piece->m_Board);
        return Places(cells);
    }

    static Vec2 Offset(int x, int y) { return Cell(x, y).m_item->node().WorldPosition() - Cell(x, y).GetBoardPos(); }
};

TEST_F(HintTest, AHintComesAfterThreeIdleSecondsAndGoesWithTheNextSwap) {
    Play("RRBR#GY");
    Wait(2);
    EXPECT_FALSE(Match().m_HintOffer);
    WaitUntil([] { return Match().m_HintOffer; }, "the hint", 1.1f);
    EXPECT_EQ(Shown(Match().List_HintItem), "10 00 30");
    // The red in column 3 leans a tenth of a unit towards the place it should take, while the
    // pieces it would join grow by a fifth.
    Wait(0.7f);
    EXPECT_NEAR(Offset(3, 0).x, -0.1, 0.01);
    EXPECT_NEAR(Cell(0, 0).m_item->node().scale.x, 1.2, 0.01);

    Move(5, 0, 6, 0);
    EXPECT_FALSE(Match().m_HintOffer);
    ExpectPiecesAtRest();
}

TEST_F(HintTest, TheStagesPreferenceChoosesTheHint) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"Line_X", {"11 01 31 20"}},
        {"Normal hintColorType YELLOW", {"13 03 33"}},
        {"Butterfly hintColorType GREEN", {"65 56 55 76"}},
        {"CondItem_Last", {"07 17", "17 07"}},
    };
    for (const auto& [preference, hints] : cases) {
        Play("##R; RRBR; ##; YYPY; ##; #####GG; #####GOG; bomb bomb; set hintItemType " + preference);
        // Drawn several times, since a preference can have more than one answer: of two bombs side
        // by side, either may be the one to move.
        for (int draw = 0; draw < 5; ++draw) {
            Match().HintOffer();
            EXPECT_THAT(Shown(Match().List_HintItem), testing::AnyOfArray(hints)) << preference;
        }
    }
}

TEST_F(HintTest, FocusCellsPrescribeTheFirstMoveAndKeepHintsAway) {
    Lay("spawn default -; R+focus R+focus B R+focus");
    Wait(0.5f);
    EXPECT_EQ(Shown(Match().List_FocusItem), "00 10 30");
    EXPECT_LT(Offset(3, 0).x, -0.05);
    EXPECT_EQ(Offset(1, 0), Vec2(0));
    Wait(4);
    EXPECT_FALSE(Match().m_HintOffer);

    Move(3, 0, 2, 0);
    EXPECT_FALSE(Match().m_IsFocus);
    WaitUntil([] { return Match().m_HintOffer; }, "a hint", 4);
}

TEST_F(HintTest, ABoardWithoutAMoveIsShuffled) {
    Play("colors RYG; RRBR; #; ::::");
    // Without new pieces after the match, the board is left with no move and has to be shuffled.
    Match().m_CSD->defaultSpawnLine.fill(false);
    ASSERT_EQ(Corner(4, 1), "RRBR");
    Swap(3, 0, 2, 0);
    WaitUntil([] { return Match().m_MatchState == MatchState::Shuffling; }, "the shuffle");
    Settle();
    EXPECT_THAT(TakeSounds(), testing::Contains("shuffle"));
    EXPECT_FALSE(Match().ShufflingCheck());
    for (Board* cell : Match().m_ListBoard) EXPECT_TRUE(cell->FindMatchesAround().empty());
    EXPECT_EQ(MovesLeft(), 19);
    ExpectPiecesAtRest();
}

TEST_F(HintTest, ABoardThatNoShuffleCanHelpIsLost) {
    Play("spawn default -; RRBR");
    Move(3, 0, 2, 0);
    EXPECT_THAT(OpenWindowNames(), testing::ElementsAre("game_over_window"));
    EXPECT_EQ(Saved().SSD_GetData(1).m_failCnt, 1);
}

TEST_F(HintTest, TheBriefingsCloseDoesNotReviveABoardThatWasLostAtTheStart) {
    Play("RRBR");
    MatchManager::SubstituteStage(1, ParseSketch("RY"));
    Match().StartGame(1);
    Wait(10);
    // Does by hand what the briefing's closing would do after the board has been lost; the loss
    // must stand and be counted once.
    Match().SetMatchState(MatchState::Playing);
    Match().SetStep(StepType::Fail);
    Wait(3);
    EXPECT_EQ(Match().m_MatchState, MatchState::GameFail);
    EXPECT_EQ(Saved().SSD_GetData(1).m_failCnt, 1);
    EXPECT_THAT(OpenWindowNames(), testing::Contains("game_over_window"));
}

}  // namespace
}  // namespace game
