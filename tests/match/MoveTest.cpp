/*
 * Checks a move from the swap to the settled board: whether it counts, what it clears and scores,
 * which piece it earns and what happens when it meets a cascade. Swap leaves the board running,
 * which lets a test look at it halfway or add a second input, while Move is used where just the
 * outcome matters. The forecast of FindMoves is held against what the same swap then does.
 */
#include "match/Move.h"

#include "tests/board/BoardTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using MoveTest = BoardTest;

TEST_F(MoveTest, ASwapThatMatchesNothingComesBackAndCostsNothing) {
    Lay("R Y B");
    int movesAnnounced = 0;
    MatchManager::SwitchingApply->Subscribe(Match(), [&] { ++movesAnnounced; });
    Move(0, 0, 1, 0);
    EXPECT_THAT(TakeSounds(), ElementsAre("blockchange", "popup"));
    EXPECT_EQ(Corner(3, 1), "RYB");
    EXPECT_EQ(MovesLeft(), 20);
    EXPECT_EQ(movesAnnounced, 0);
    ExpectPiecesAtRest();
}

TEST_F(MoveTest, EachShapeEarnsItsPieceOnTheMovedPiecesCell) {
    const struct {
        const char* board;
        glm::ivec2 from, to;
        ItemType earned;
        // Includes the moved piece. In the last case five reds lie in the row and two more stand
        // above the crossing, which makes 7.
        int pieces;
        const char* sound;
    } cases[] = {
        {"RRBR", {3, 0}, {2, 0}, ItemType::None, 3, "combo1"},
        {"##R; RRBR", {2, 0}, {2, 1}, ItemType::Line_Y, 4, "4m"},
        {"R#; R#; BR; R#", {1, 2}, {0, 2}, ItemType::Line_X, 4, "4m"},
        {"R#; R#; BRR; R#", {0, 3}, {0, 2}, ItemType::Bomb, 5, "tm"},
        {"#R; #R; RBR; #R", {1, 3}, {1, 2}, ItemType::Line_C, 5, "tm"},
        {"RR; RBR", {2, 1}, {1, 1}, ItemType::Butterfly, 4, "4m"},
        {"RR; RBR; #R", {1, 2}, {1, 1}, ItemType::Butterfly, 5, "4m"},
        {"##R; RRBRR", {2, 0}, {2, 1}, ItemType::Rainbow, 5, "5m"},
        {"##R; ##R; RRBRR; ##R", {2, 3}, {2, 2}, ItemType::Rainbow, 7, "5m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        Lay(std::string("goal Red 50; spawn default -;") + c.board);
        Board& target = Cell(c.to.x, c.to.y);

        const auto moves = FindMoves(Match());
        const auto foreseen = std::ranges::find_if(moves, [&](const game::Move& move) {
            // The forecast may name the two cells in either order, hence the comparison as a
            // permutation.
            return std::ranges::is_permutation(BoardList{move.from, move.to},
                                               BoardList{&Cell(c.from.x, c.from.y), &target});
        });
        ASSERT_NE(foreseen, moves.end());
        EXPECT_EQ(foreseen->earned, c.earned);
        EXPECT_EQ(std::ssize(foreseen->matched), c.pieces);

        Swap(c.from.x, c.from.y, c.to.x, c.to.y);
        WaitUntil([] { return GoalLeft(MissionKind::Red) < 50; }, "the burst");
        // Read at the burst, before the board settles, since the earned piece could fall once the
        // cells below it are cleared. A plain match of three leaves the cell empty, which counts
        // as None.
        EXPECT_EQ(target.m_item ? target.m_item->m_ItemType : ItemType::None, c.earned);
        Settle();
        EXPECT_EQ(GoalLeft(MissionKind::Red), 50 - c.pieces);
        EXPECT_EQ(MovesLeft(), 19);
        EXPECT_THAT(TakeSounds(), testing::Contains(c.sound));
    }
}

TEST_F(MoveTest, ACascadeClimbsTheScaleAndMultipliesTheScore) {
    Lay("RRBR");
    using enum ColorType;
    // Three greens fill the cells that the reds leave and match in turn; the last three colours
    // end the cascade. The second step counts double, so the score is 180 + 360 = 540.
    Feed({GREEN, GREEN, GREEN, YELLOW, PURPLE, ORANGE});
    Move(3, 0, 2, 0);
    std::vector<std::string> sounds = TakeSounds();
    std::erase_if(sounds, [](const std::string& name) { return !name.starts_with("combo"); });
    EXPECT_THAT(sounds, ElementsAre("combo1", "combo2"));
    EXPECT_EQ(Match().GameScore, 3 * 60 + 3 * 120);
    EXPECT_EQ(Match().ComboCnt, 1);
    EXPECT_EQ(MovesLeft(), 19);
}

TEST_F(MoveTest, APieceThatComesBackJoinsTheLineThatFormedBesideItMeanwhile) {
    // The purple piece is hit, and the green one above falls into its place while the swap beside it is on its way
    // back. The line of three greens that stands once the swap is over must not be left standing.
    for (int frames = 0; frames < 15; frames += 2) {
        SCOPED_TRACE(frames);
        // The hit on P lets the green above it drop between two greens, which makes G G G in the
        // lower row. The swap takes one of those greens away for a moment and matches nothing
        // itself.
        Lay("goal Green 10; spawn default -; Y R G Y; B G P G B");
        Hit(2, 1);
        Step(frames);
        Swap(1, 1, 1, 0);
        Settle();
        EXPECT_EQ(GoalLeft(MissionKind::Green), 7);
        EXPECT_EQ(MovesLeft(), 20);
        Wait(1);  // For the landings to end their bounce.
        ExpectPiecesAtRest();
    }
}

TEST_F(MoveTest, ADragIntoAnEmptyCellCountsOnlyWhenItMatches) {
    Lay("goal Red 9; spawn default -; RR_R_");
    Move(3, 0, 4, 0);
    EXPECT_EQ(Corner(5, 1), "RR_R_");
    EXPECT_EQ(MovesLeft(), 20);
    ExpectPiecesAtRest();

    // The swap that is refused here is the one that matches further down, so the flag alone makes
    // the difference.
    Match().SpecialEffect = true;
    Swap(3, 0, 2, 0);
    Wait(1);
    EXPECT_EQ(Corner(5, 1), "RR_R_") << "an ability keeps drags out";
    Match().SpecialEffect = false;

    Move(3, 0, 2, 0);
    EXPECT_EQ(Corner(5, 1), "_____");
    EXPECT_EQ(GoalLeft(MissionKind::Red), 6);
    EXPECT_EQ(MovesLeft(), 19);
}

TEST_F(MoveTest, ADragKeepsItsCellWhileACascadeRunsAlongside) {
    // Pieces are fed from the left. The green piece is dragged up into the cell that nothing feeds, in vain, while a
    // hit elsewhere sets the refill going: the purple piece beside it must not slip into the cell it is leaving.
    for (int frames = 0; frames < 16; frames += 2) {
        SCOPED_TRACE(frames);
        Lay("goal Green 10; spawn default -; # # # # # # # # _; R Y B R Y B R P G; gravity; >>>>>>>>>; >>>>>>>>>");
        Hit(0, 1);
        Step(frames);
        Swap(8, 1, 8, 0);
        Settle();
        Wait(1);
        EXPECT_EQ(Piece(8, 0), "_");
        EXPECT_EQ(Piece(8, 1), "G");
        EXPECT_EQ(MovesLeft(), 20);
        ExpectPiecesAtRest();
    }
}

TEST_F(MoveTest, ASpecialPieceFiresByTapOrSwapOnlyInItsMode) {
    for (const bool mode : {true, false}) {
        for (const bool tap : {true, false}) {
            // A fresh game for each case, with the mode set before the board is laid.
            Boot();
            Match().IsSpecialItemEx = mode;
            Lay("spawn default -; lineX+Y G B");
            tap ? Tap(0, 0) : Swap(0, 0, 1, 0);
            Settle();
            EXPECT_EQ(MovesLeft(), mode ? 19 : 20) << tap;
            EXPECT_EQ(Cell(2, 0).IsItemExist(), !mode) << tap;
        }
    }
    // The last board still stands, since its swap came back, so the piece in column 2 is the plain
    // B.
    Match().IsSpecialItemEx = true;
    Tap(2, 0);
    Settle();
    EXPECT_EQ(MovesLeft(), 20) << "a plain piece only shakes";
}

TEST_F(MoveTest, ACombinationThatNoTouchStartedKnowsItsPair) {
    Lay("spawn default -; lineX lineY # Y; # G");
    Match().Switching(Cell(0, 0).m_item, Cell(1, 0).m_item);
    Settle();
    // The Y beyond the gap shows that the whole row was struck, and the G in the lower row that
    // the column was.
    EXPECT_EQ(Corner(4, 2), "____/____");
    EXPECT_EQ(MovesLeft(), 19);
}

TEST_F(MoveTest, AMoveDuringACascadeNeedsItsSetting) {
    for (const bool allowed : {false, true}) {
        Boot();
        Match().DoSwitchInMatching = allowed;
        Lay("spawn default -; RRBR#YYGY");
        Swap(3, 0, 2, 0);
        WaitUntil([] { return Match().m_StepType == StepType::Matching; }, "the cascade");
        // A second match, away from the first: if allowed it costs a move of its own, otherwise
        // the yellow pieces stay and the move is not charged.
        Move(8, 0, 7, 0);
        EXPECT_EQ(MovesLeft(), allowed ? 18 : 19);
        EXPECT_EQ(Piece(5, 0), allowed ? "_" : "Y");
    }
}

// A line piece's hit lands a moment after its match. A match of caged pieces is found again after each hit, and the
// board is not the player's again until the last of them has landed.
TEST_F(MoveTest, AMatchOfCagedLinePiecesIsPlayedOutBeforeTheBoardWaits) {
    Lay("ice2+lineY+R ice2+lineY+R ice2+lineY+R");
    Hit(0, 0);
    Settle();
    const auto board = [] { return std::pair(Corner(3, 1), Match().GameScore); };
    const auto settled = board();
    Wait(2);
    EXPECT_EQ(board(), settled);
    EXPECT_FALSE(Cell(1, 0).GetPanel(PanelType::Ice_Cage));
}

TEST(MoveReplay, TheSameSeedAndInputsGiveTheSameGameWithOrWithoutLooks) {
    const auto play = [](std::uint64_t seed, bool looks) {
        Driver driver({.seed = seed, .looks = looks});
        driver.StartStage(ParseSketch("colors RYGB; .......; .......; .......; .......; .......; ......."));
        for (int turn = 0; turn < 6; ++turn) {
            driver.Wait(3.5f);  // Long enough for a hint.
            const game::Move move = FindMoves(*MatchManager::Instance()).back();
            // A move may have no second cell; the first one is then given twice.
            const Board& to = move.to ? *move.to : *move.from;
            driver.Swap(move.from->X, move.from->Y, to.X, to.Y);
            driver.Settle();
        }
        // The frame count makes the runs agree in length as well as in outcome. The other seed
        // shows that the comparison can tell two games apart.
        return StateLine() + std::to_string(Time::Frame());
    };
    EXPECT_EQ(play(7, false), play(7, true));
    EXPECT_NE(play(7, false), play(8, false));
}

}  // namespace
}  // namespace game
