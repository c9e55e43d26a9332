/*
 * Lays boards from short text sketches and checks the state that set-up leaves behind, before a
 * move is made. Most tests hand a sketch to Play or Lay and then read the result from Match(). The
 * last one first writes a fail count into the saved record of stage 1, because set-up reads it
 * when it picks the colours.
 */
#include "tests/board/BoardTest.h"

namespace game {
namespace {

using enum ColorType;
using SetUpTest = BoardTest;

std::string Rows(std::string_view row, int count) {
    std::string rows;
    while (count-- > 0) rows.append(row).append(";");
    return rows;
}

TEST_F(SetUpTest, TheUsedPartOfTheBoardIsCentred) {
    Play(Rows(".........", 9));
    const Vec3 full = Match().m_gameField->WorldPosition();
    EXPECT_FLOAT_EQ(full.x, -2.88f);

    // Nine columns put the first cell at -4 x 0.72 = -2.88, seven at -3 x 0.72 = -2.16. The single
    // empty row on top lifts the field by half a cell, 0.36.
    Play("##;" + Rows(".......", 8));
    EXPECT_FLOAT_EQ(Match().m_gameField->WorldPosition().x, -2.16f);
    EXPECT_FLOAT_EQ(Match().m_gameField->WorldPosition().y, full.y + 0.36f);
    EXPECT_EQ(Match().TopEmptyCnt, 1);
    EXPECT_EQ(Match().BottomEmptyCnt, 0);
}

TEST_F(SetUpTest, NoRandomPieceStartsInAMatchButFixedOnesMay) {
    Play("colors RYG; OOO;" + Rows(".........", 8));
    EXPECT_EQ(Corner(3, 1), "OOO");
    for (Board* cell : Match().m_ListBoard) {
        // Indices 0 to 2 are the fixed OOO, which stays a match; every cell after them must have
        // none.
        EXPECT_EQ(cell->FindMatchesAround().empty(), cell->Index() > 2) << cell->Index();
    }
    EXPECT_EQ(Match().GameScore, 0);
}

TEST_F(SetUpTest, RecolouringGivesUpWhereEveryColourMatches) {
    // Yellow in the last cell would complete its column and red its row, so neither colour is free
    // of a match. Set-up must still reach Wait.
    Lay("colors RY; ##Y; ##Y; RR.");
    EXPECT_EQ(Match().m_StepType, StepType::Wait);
}

TEST_F(SetUpTest, ChainsStartAtTheirDownstreamEndsAndALoopingWarpIsCut) {
    Lay("G B; P fixed; O Y");
    EXPECT_THAT(Places(Match().m_ListDropStart), testing::StartsWith("02 10 "));
    Lay("G+out1 #; P; O+in1 #");
    EXPECT_THAT(Places(Match().m_ListDropStart), testing::StartsWith("02 "));
}

TEST_F(SetUpTest, RepeatedFailsThinOutAColourThatNothingNeeds) {
    // Beyond three fails, the last colour of the list is held back by fails - 1 tenths: 4 gives 3
    // and 9 gives 8. Colours named by a goal or a cracker are passed over for that place.
    const struct {
        const char* stage;
        int fails;
        std::vector<ColorType> colors;
        int tenths;
    } cases[] = {
        {"colors RYGPO", 3, {RED, YELLOW, GREEN, PURPLE, ORANGE}, 0},
        {"colors RYGPO; goal Orange 9", 4, {RED, YELLOW, GREEN, ORANGE, PURPLE}, 3},
        {"colors RYGPO; crackerO crackerP", 4, {RED, YELLOW, PURPLE, ORANGE, GREEN}, 3},
        {"colors RYGPO", 9, {RED, YELLOW, GREEN, PURPLE}, 8},
        {"colors RYGO", 9, {RED, YELLOW, GREEN, ORANGE}, 8},
        {"colors RY", 4, {RED, YELLOW}, 3},
        {"colors RY", 10, {RED, YELLOW}, 9},
        // Yellow would never be drawn.
        {"colors RY", 11, {RED, YELLOW}, 0},
        {"colors RYG", 11, {RED, YELLOW, GREEN}, 10},
    };
    Boot();
    for (const auto& c : cases) {
        Saved().SSD_GetData(1).m_failCnt = c.fails;
        Lay(std::string(c.stage) + "; RY");
        EXPECT_EQ(Match().m_AppearColor, c.colors) << c.stage << ", " << c.fails;
        EXPECT_EQ(Match().m_CrazyColorProb, c.tenths) << c.stage << ", " << c.fails;
    }
    // The last case left green at ten tenths, so no draw may return it.
    for (int draw = 0; draw < 100; ++draw) ASSERT_NE(Match().GetRandomColor(), GREEN);
}

}  // namespace
}  // namespace game
