/*
 * Empties cells and checks what fills them: from which neighbour, in what order, and how the fall
 * looks and sounds. A sketch may end in a gravity part, whose arrows give the direction in which a
 * piece enters a cell. New pieces are either fixed to one colour with Feed or switched off with
 * "spawn default -", so that a result can be traced to its source. The later tests ask the item
 * factory directly when a special piece is due, and follow the arrows that show the flow.
 */
#include "board/GravityDisplayer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/board/BoardTest.h"

namespace game {
namespace {

using RefillTest = BoardTest;

/// The end of a sketch whose stage has no gravity and yet names the right side for the first `cells` cells.
std::string FedFromTheRightWithoutGravity(int cells) {
    std::string sides;
    // The opening bracket comes with the first cell, so the count must be at least 1. Two cells
    // give [["R"],["R"]] once the last bracket is added.
    for (int cell = 0; cell < cells; ++cell) sides += cell == 0 ? R"([["R"])" : R"(,["R"])";
    return "; set isUseGravity false DropDirs " + sides + "]";
}

TEST_F(RefillTest, PiecesFollowTheFeedGraph) {
    const struct {
        const char* what;
        std::string sketch;
        int x, y, columns, rows;
        const char* after;
    } cases[] = {
        {"down", "R; G; B", 0, 2, 1, 3, "Y/R/G"},
        {"up", "R; G; B; gravity; ^;^;^;^;^;^;^;^;^", 0, 0, 1, 3, "G/B/Y"},
        {"right", "RGB; gravity; >>>", 2, 0, 3, 1, "YRG"},
        {"left", "RGB; gravity; <<<<<<<<<", 0, 0, 3, 1, "GBY"},
        {"round a bend", "R#; GB; gravity; vv; v>", 1, 1, 2, 2, "Y_/RG"},
        {"through holes", "R; #; #; G", 0, 3, 1, 4, "Y/_/_/R"},
        {"past a fixed block", "R fixed; G B", 1, 1, 2, 2, "Y_/GR"},
        {"through a warp", "R # B+out1; G+in1 # P", 2, 1, 3, 2, "Y_G/R_B"},
        {"out of a feeding hole", "R #; source #; G #", 0, 2, 1, 3, "R/_/Y"},
        {"from the second feed when the first is blocked", "# fixed; R G; gravity; v v; v v>", 1, 1, 2, 2, "__/YR"},
        {"not into a closed column", "spawn default 1; R; G", 0, 1, 1, 2, "_/R"},
        {"down when only a chain start is named", "R; G; B; gravity; *; *; *", 0, 2, 1, 3, "Y/R/G"},
        {"down without gravity, whatever sides the record names", "RGB" + FedFromTheRightWithoutGravity(80), 0, 0, 3, 1,
         "YGB"},
        {"down without gravity, though every cell names a side", "RGB" + FedFromTheRightWithoutGravity(81), 0, 0, 3, 1,
         "YGB"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Lay(test.sketch);
        // No sketch above has a yellow piece, so Y in a result is one that came in from outside.
        // In the bend, G moves right into the gap, R drops behind it and Y enters at the top:
        // "Y_/RG".
        Feed({ColorType::YELLOW});
        Burst(test.x, test.y);
        Wait(0.5f);
        EXPECT_EQ(Corner(test.columns, test.rows), test.after);
        ExpectPiecesAtRest();
    }
}

TEST_F(RefillTest, AColumnFillsItselfBeforeItGivesToItsBlockedNeighbour) {
    Lay("spawn default -; R fixed; G B; P O");
    Hit(1, 1);
    Burst(0, 1);
    // The cell at 1,1 lies under a fixed block and could get R just by the diagonal. R falls
    // straight down instead, and the gap stays.
    EXPECT_EQ(Corner(2, 3), "__/R_/PO");
}

TEST_F(RefillTest, ABlockedCellTriesItsFavouriteDiagonalAndFavoursTheOneThatLastGave) {
    Lay("spawn default -; R fixed G; B P Y; P O P");
    Board& gap = Cell(1, 1);
    gap.ItemDestroy();
    // Both upper corners hold a piece, so the favourite alone decides that R comes first.
    gap.Side_Dir = SQR_DIR::TOPLEFT;
    EXPECT_TRUE(gap.GravityDropItemRow());
    Wait(1);
    EXPECT_EQ(Piece(1, 1), "R");
    EXPECT_EQ(gap.Side_Dir, SQR_DIR::TOPLEFT);

    // The top left is empty now and nothing new comes in, so the cell turns to the top right and
    // makes that its favourite.
    gap.ItemDestroy();
    EXPECT_TRUE(gap.GravityDropItemRow());
    Wait(1);
    EXPECT_EQ(Piece(1, 1), "G");
    EXPECT_EQ(gap.Side_Dir, SQR_DIR::TOPRIGHT);
    ExpectPiecesAtRest();
}

TEST_F(RefillTest, LoopsOfWarpsAndHolesComeToRest) {
    Lay("R+out1 #; G #; B+in1 #");
    Burst(0, 1);
    // The warp feeds the bottom of the column back into its top, so the two pieces can go round.
    // Either order will do, as long as they stop.
    EXPECT_THAT(Corner(1, 3), testing::AnyOf("_/B/R", "_/R/B"));

    // The two lower holes name each other as their feed, so the search for a piece for 0,0 has to
    // end without finding one.
    Lay("R#; ##; ##; gravity; ^; ^; v");
    Burst(0, 0);
    EXPECT_EQ(Piece(0, 0), "_");
}

TEST_F(RefillTest, TheColumnRefillIgnoresTheFeedGraph) {
    Lay("spawn default -; R; #; G; gravity; >; >; >");
    Cell(0, 2).ItemDestroy();
    // By the arrows these cells are fed from the left; this call goes up the column all the same
    // and finds R beyond the hole.
    EXPECT_TRUE(Cell(0, 2).DropItemRow());
    EXPECT_EQ(Corner(1, 3), "_/_/R");
}

TEST_F(RefillTest, AFallGathersSpeedAndLandsOnceWithASquash) {
    Lay("spawn default -; R; G; B; P");
    const Node& piece = Cell(0, 0).m_item->node();
    for (const int y : {1, 2, 3}) Hit(0, y);

    std::array<int, 4> framesInto{};
    float flattest = 1;
    afterFrame = [&] {
        // Counts the frames that the falling piece spends on the way into a cell; fewer frames
        // mean more speed.
        for (const int y : {1, 2, 3}) framesInto[y] += Cell(0, y).IsDropAnim ? 1 : 0;
        flattest = std::min(flattest, piece.scale.y);
    };
    Wait(2);
    // The callback refers to local variables, so it must be gone before they are.
    afterFrame = nullptr;

    EXPECT_GT(framesInto[1], framesInto[2]);
    // Whole frames are too coarse to promise a difference between the last two cells.
    EXPECT_GE(framesInto[2], framesInto[3]);
    EXPECT_LT(flattest, 0.96f);
    // Three cells are crossed but the sound is heard once, at the end of the fall.
    EXPECT_THAT(TakeSounds(), testing::Contains("drop").Times(1));
    ExpectPiecesAtRest();
}

TEST_F(RefillTest, APieceLandsOnItsCellEvenIfTheFieldMovesOrItIsInactive) {
    Lay("spawn default -; RB; GP");
    Cell(0, 1).ItemDestroy();
    Cell(0, 1).ItemDrop(&Cell(0, 0), false);
    // The field moves after the drop has begun, so a target fixed in world space at the start
    // would leave the piece beside its cell.
    Match().m_gameField->position += Vec3(0.2f, 0.1f, 0);

    Cell(1, 1).ItemDestroy();
    Cell(1, 0).m_item->node().SetActive(false);
    Cell(1, 1).ItemDrop(&Cell(1, 0), false);
    // An inactive piece is put in place at once, with no fall that would keep the cell busy.
    EXPECT_FALSE(Cell(1, 1).IsDropAnim);

    Wait(1);
    ExpectPiecesAtRest();
}

TEST_F(RefillTest, BlockersAreFedByLineIntervalAndCount) {
    Lay("spawn Spiral 0; set Spiral_MaxExist 3 Spiral_Interval 2 Spiral_SpawnCnt 2; RG");
    ItemManager& factory = *ItemManager::Instance();
    // Asks for spirals until the factory refuses, then closes the move so that the interval
    // advances. The limit of 9 ends the loop if it never refuses.
    const auto dueInAMove = [&](int x, bool istop) {
        int count = 0;
        while (count < 9 && factory.IsCreateSpiral(&Cell(x, 0), istop)) ++count;
        factory.Spiral_IntervalApply();
        return count;
    };

    EXPECT_EQ(dueInAMove(0, true), 0);
    EXPECT_EQ(dueInAMove(0, true), 0);
    EXPECT_EQ(dueInAMove(1, true), 0) << "off the line";
    // The turn missed off the line was not lost: the creator gets both spirals in this move, and
    // two is the limit for one move although three may exist.
    EXPECT_EQ(dueInAMove(1, false), 2) << "a creator needs no line";
    EXPECT_EQ(dueInAMove(0, true), 0) << "the interval starts again";
    EXPECT_EQ(dueInAMove(0, true), 2);
}

TEST_F(RefillTest, KeysNeedABottleAndTimeBombsStayOutOfBonusTime) {
    Lay("set Key_MaxExist 1 Key_MinExist 1 TimeBomb_MaxExist 1 TimeBomb_MinExist 1; RG");
    ItemManager& factory = *ItemManager::Instance();
    // The minimum of one key is not met, yet none is due because the stage has no bottle.
    EXPECT_FALSE(factory.IsCreateKey(&Cell(0, 0), false));
    EXPECT_TRUE(factory.IsCreateTimeBomb(&Cell(0, 0), false));
    Match().m_MatchState = MatchState::BonusTime;
    EXPECT_FALSE(factory.IsCreateTimeBomb(&Cell(0, 0), false));
}

TEST_F(RefillTest, ACreatorGivesItsKindUpToTheMaximumAndThenPlainPieces) {
    Lay("set Spiral_MinExist 1 Spiral_MaxExist 1; makeSpiral #; R #; G #");
    Hit(0, 1);
    Burst(0, 2);
    // Two cells are emptied: the first piece made is the spiral and ends at the bottom, the second
    // is plain because the maximum of one is reached.
    EXPECT_EQ(Piece(0, 2), "spiral");
    EXPECT_EQ(Cell(0, 1).m_item->m_ItemType, ItemType::Normal);
}

TEST_F(RefillTest, ChainsStartWhereTheStageMarksThemAndArrowsWherePiecesComeIn) {
    Lay("RGB; YPO; gravity; v* v v*; v v v");
    EXPECT_EQ(Places(Match().m_ListDropStart), "00 20");

    Lay("RGB; YPO; gravity; > > v; > > v");
    // An arrow starts where no cell of the board lies upstream: 00 and 01 are fed from the left
    // edge, 20 to 80 from the top. Cells such as 10 and 21 are fed by a neighbour and are left
    // out.
    EXPECT_EQ(Places(Match().m_ListDropHead), "00 20 30 40 50 60 70 80 01");
}

TEST_F(RefillTest, ArrowsRunDownstreamAndFadeAtAPress) {
    const auto alpha = [](int x, int y) { return Cell(x, y).node().Child<SpriteRenderer>("arrow").color.a; };
    Lay("RGB");
    EXPECT_TRUE(GravityDisplayer::UseDefaultGravity());

    Lay("RGB; gravity; >>>");
    Wait(3);
    EXPECT_FALSE(GravityDisplayer::UseDefaultGravity());
    Match().ShowGravity();
    Wait(0.2f);
    // After 0.2 seconds the light has reached the second cell but not the third, and is brightest
    // at the start of the stream.
    EXPECT_GT(alpha(0, 0), alpha(1, 0));
    EXPECT_GT(alpha(1, 0), 0);
    EXPECT_EQ(alpha(2, 0), 0);

    Tap(0, 0);
    Wait(0.33f);
    for (const int x : {0, 1, 2}) EXPECT_EQ(alpha(x, 0), 0) << x;
}

}  // namespace
}  // namespace game
