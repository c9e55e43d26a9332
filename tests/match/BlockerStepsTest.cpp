/*
 * Plays moves on small sketched boards and checks what belts, ice cream, colour changers and bears
 * do after a move. Arrange lays the board: semicolons part the rows and a plus sign stacks a piece
 * on its panel. MoveElsewhere then makes a move that leaves the cells under test alone, and Row,
 * Piece, Points and GoalLeft read the result. StrayPieces must be zero where a piece could be left
 * behind outside its cell.
 */
#include "board/panels/blockers/ConveyerBeltPanel.h"
#include "board/panels/blockers/IceCreamPanel.h"
#include "board/pieces/objective/JellyBearItem.h"
#include "board/pieces/objective/JellyMon.h"
#include "board/pieces/objective/TimeBombItem.h"
#include "core/PlayerAssetManager.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/board/BlockerTest.h"

namespace game {

namespace {

using testing::Contains;
using testing::StartsWith;

using BlockerStepsTest = BlockerTest;

TEST_F(BlockerStepsTest, ABeltAdvancesOnceForAMoveHoweverOftenTheBoardSettlesAndNotForABooster) {
    // The second belt completes a column of reds, so that the board settles again after the belts have moved.
    Arrange("belt>+G belt>+B belt>+timebomb+Y # belt>+R belt>+O; # # # # P R; # # # # B R",
            "set TimeBomb_FirstCount 7");
    Cell(8, 8).GenItem(ItemType::Normal, ColorType::RED);
    Step(10);
    UseBooster(CashItem::Hammer, 8, 8);
    Settle();
    EXPECT_EQ(Piece(8, 8), "_");
    EXPECT_EQ(Row(0, 3), "G B timebomb+Y");
    EXPECT_EQ(PieceAs<TimeBombItem>(2, 0).TimeBombCnt(), 7);
    const int reds = GoalLeft(MissionKind::Red);

    // The last piece of a belt comes round to its first cell, so G B bomb becomes bomb G B, and
    // the red of the second belt arrives above the two reds in column 5. Clearing those three
    // settles the board again; a belt that went twice would show B bomb G, and a bomb counted
    // twice would show 5.
    MoveElsewhere();
    EXPECT_EQ(GoalLeft(MissionKind::Red), reds - 3);
    EXPECT_EQ(Row(0, 3), "timebomb+Y G B");
    EXPECT_EQ(PieceAs<TimeBombItem>(0, 0).TimeBombCnt(), 6);
    EXPECT_EQ(*TimeBombItem::m_Count, 1);
    EXPECT_EQ(StrayPieces(), 0);
}

TEST_F(BlockerStepsTest, ABoosterThatStrikesWhileTheBeltsMoveWaitsForThemToArrive) {
    // A swap made during the booster's scene gets the belts going; the strike must neither cut their step short nor
    // make them go round again.
    for (const char* booster : {"C_Item1", "C_Item2", "C_Item3"}) {
        for (int frames = 0; frames < 30; frames += 3) {
            SCOPED_TRACE(testing::Message() << booster << " " << frames);
            Arrange("belt>+G belt>+B belt>+Y # belt>+R belt>+O; # # # R; # # # R; # # R B; # # # #; # # # P");
            PlayerAssetManager::Instance()->AddItem(booster[6] - '1', 1);
            Press(booster);
            Tap(3, 5);
            Step(frames);
            // Brings the red from column 2 under the two reds of column 3, so that the swap
            // matches and sets the belts going.
            Swap(2, 3, 3, 3);
            Settle();
            Wait(1);
            EXPECT_EQ(Row(0, 3), "Y G B");
            EXPECT_EQ(Piece(3, 5), "_");
            EXPECT_EQ(StrayPieces(), 0);
        }
    }
}

TEST_F(BlockerStepsTest, ABeltTurnsCornersAndKeepsWhatAJellyMonHasEaten) {
    Arrange("belt>+R beltv+G; belt<+jellymon+P belt<+B");
    PieceAs<JellyMon>(0, 1).m_EatCnt = 6;
    // The four cells form a loop: R goes right, G down, B left, and the jellymon returns from the
    // loop's end at (0, 1) to its start at (0, 0).
    MoveElsewhere();
    EXPECT_EQ(Row(0, 2) + " / " + Row(1, 2), "jellymon+P R / B G");
    EXPECT_EQ(PieceAs<JellyMon>(0, 0).m_EatCnt, 6);
}

TEST_F(BlockerStepsTest, ABeltWithAnEmptyEndWaitsForThePieceThatIsComingAndParksNothing) {
    Arrange("belt>+R belt>+_");
    afterFrame = [] {
        if (Match().m_StepType != StepType::ConveyerBelt && Cell(1, 0).m_item) {
            EXPECT_EQ(Cell(1, 0).m_item->node().WorldPosition(), Cell(1, 0).GetBoardPos());
        }
    };
    MoveElsewhere();
    EXPECT_EQ(Row(0, 2), "_ R");
    EXPECT_EQ(Cell(0, 0).CoveyerItem, nullptr);
}

TEST_F(BlockerStepsTest, ABrokenBeltLosesPiecesButLeavesNoneAdrift) {
    Arrange("belt>+R belt>+G belt>+B");
    Cell(0, 0).GetConveyerBeltPanel()->m_EndBoard = nullptr;
    Cell(2, 0).GetConveyerBeltPanel()->m_ConveyerBeltInfo.Dir_In = ConveyerBeltDir::Top;
    MoveElsewhere();
    EXPECT_EQ(Row(0, 3), "_ R _");
    EXPECT_EQ(StrayPieces(), 0);
}

TEST_F(BlockerStepsTest, IceCreamGrowsAtItsIntervalUnlessItIsHit) {
    Arrange("cream3 R G B", "goal IceCream; set IceCream_Interval 2");
    MoveElsewhere();
    EXPECT_EQ(*IceCreamPanel::m_Count, 1);
    const int left = GoalLeft(MissionKind::IceCream);
    MoveElsewhere();
    EXPECT_EQ(Points(1, 0, PanelType::IceCream_Block), 3);
    EXPECT_EQ(Piece(1, 0), "_");
    EXPECT_EQ(GoalLeft(MissionKind::IceCream), left + 3);

    // Growth came on the second move and would be due again on the fourth. The hit before that
    // move makes it wait, so the fifth still finds G in place and the sixth, two moves after the
    // fourth, covers it.
    MoveElsewhere();
    Hit(1, 0);
    MoveElsewhere();
    MoveElsewhere();
    EXPECT_EQ(Piece(2, 0), "G");
    MoveElsewhere();
    EXPECT_EQ(Points(2, 0, PanelType::IceCream_Block), 2);
}

TEST_F(BlockerStepsTest, ACreameryCoversOnlyFreePlainPieces) {
    // The creamery's neighbours are a bomb above, a caged piece to the left, a piece on a belt
    // below and the plain B to the right. Only B may be covered, so the second move finds nothing
    // to take and the count stays at 1.
    Arrange("# bomb #; ice+G creamery B; belt>+P belt>+P");
    Hit(1, 1);
    MoveElsewhere();
    EXPECT_EQ(Points(2, 1, PanelType::IceCream_Block), 1);
    MoveElsewhere();
    EXPECT_EQ(*IceCreamPanel::m_Count, 1);
}

TEST_F(BlockerStepsTest, ChameleonsAndMagicTilesChangeColourWithEveryMove) {
    Arrange("chameleon+R # magic+R # magic+donut", "colors RYGB");
    for (int move = 0; move < 6; ++move) {
        const std::string chameleon = Piece(0, 0), enchanted = Piece(2, 0);
        MoveElsewhere();
        EXPECT_THAT(Piece(0, 0), StartsWith("chameleon"));
        EXPECT_NE(Piece(0, 0), chameleon);
        EXPECT_NE(Piece(2, 0), enchanted);
        EXPECT_EQ(Cell(2, 0).m_item->node().rotation, 0);
        EXPECT_EQ(Cell(2, 0).GetPanel(PanelType::MagicColor)->m_SpriteRender->node().rotation, 0);
    }
    EXPECT_EQ(Cell(4, 0).m_item->m_Color, ColorType::None);
}

TEST_F(BlockerStepsTest, ALineThatAChangeOfColourMakesIsClearedBeforeTheNextMove) {
    for (const std::string changer : {"chameleon+R", "magic+R"}) {
        Arrange(changer + " G G");
        // With two colours left to appear, the red piece can only turn green, which completes the
        // row of three.
        Match().m_AppearColor = {ColorType::RED, ColorType::GREEN};
        MoveElsewhere();
        EXPECT_EQ(Row(0, 3), "_ _ _") << changer;
    }
}

TEST_F(BlockerStepsTest, BearsClimbUnlessHeldAndGetAwayAtTheTopWithoutCounting) {
    Arrange("G # ice+G # G; bear+R # bear+B # ice+bear+P; bear+Y", "goal Bear 5");
    // In column 0 both bears move up past G. In column 2 the ice is on the piece above the bear,
    // in column 4 on the bear itself, and either holds the bear.
    MoveElsewhere();
    EXPECT_EQ(Row(0, 5), "bear+R _ G _ G");
    EXPECT_EQ(Row(1, 5), "bear+Y _ bear+B _ bear+P");
    EXPECT_EQ(StrayPieces(), 0);

    // The bear at the top leaves its plain red piece behind, and the bear below changes places
    // with that piece in the same move.
    MoveElsewhere();
    EXPECT_EQ(Piece(0, 0) + " " + Piece(0, 1), "bear+Y R");
    EXPECT_EQ(GoalLeft(MissionKind::Bear), 5);
    EXPECT_THAT(TakeSounds(), Contains("bear_goal"));
}

TEST_F(BlockerStepsTest, ABearThatClimbsDownwardsJumpsOnceAMoveButGetsAwayInTheSameMove) {
    // Met again in the cell that it has jumped to, the bear may not jump on, but may leave the board from there.
    const std::string upwards = "goal Bear 5; gravity; ^; ^; ^; ^; ^; ^; ^; ^; ^";
    Arrange("bear+R; G; G", upwards);
    MoveElsewhere();
    EXPECT_EQ(Piece(0, 0) + " " + Piece(0, 1), "G bear+R");

    Arrange("bear+R; G", upwards);
    MoveElsewhere();
    EXPECT_EQ(Piece(0, 0) + " " + Piece(0, 1), "G R");
    EXPECT_EQ(GoalLeft(MissionKind::Bear), 5);
    EXPECT_EQ(StrayPieces(), 0);
    EXPECT_EQ(Cell(0, 1).m_item->node().scale, Vec2(1));
}

TEST_F(BlockerStepsTest, TheBearsThatAreLeftTurnPlainOnceTheirGoalIsMet) {
    Arrange("G # G; bear+R # bear+B+den", "goal Bear 1; goal Red 99; set Bear_MaxExist 5");
    Hit(0, 1);
    EXPECT_EQ(Piece(2, 1), "B");
    MoveElsewhere();
    EXPECT_EQ(*JellyBearItem::m_Count, 0);
}

TEST_F(BlockerStepsTest, BearsComeAtTheirIntervalUpToTheLimitAndSpareSpecialPiecesIfTheyCan) {
    const std::string rows = "bomb+den # G+den # bomb+den; #";
    const std::string settings = "goal Bear 9; set Bear_Interval 2 Bear_SpawnCnt 3 Bear_MaxExist ";
    Arrange(rows, settings + "1");
    MoveElsewhere();
    EXPECT_EQ(*JellyBearItem::m_Count, 0);
    *Board::ListSeed = {ColorType::PURPLE};
    *Board::IsTutorialSeed = true;
    MoveElsewhere();
    EXPECT_EQ(*JellyBearItem::m_Count, 1);
    EXPECT_EQ(Piece(2, 0), "bear+P");

    Arrange(rows, settings + "2");
    // Three bears are asked for, but the limit lets two in. Only the middle den holds a plain
    // piece, so the other bear has to take a bomb's place.
    MoveElsewhere();
    MoveElsewhere();
    EXPECT_EQ(*JellyBearItem::m_Count, 2);
    EXPECT_THAT(Piece(2, 0), StartsWith("bear"));
}

}  // namespace

}  // namespace game
