/*
 * Drives the board with a simulated mouse, one engine step per pointer or button change, and
 * checks which touches become swaps.
 */
#include "tests/board/BoardTest.h"

namespace game {
namespace {

class TouchTest : public BoardTest {
protected:
    /// Straight there, without crossing the cells in between.
    void PointAt(int x, int y) {
        engine().input().PlacePointer(ScreenPointOf(x, y));
        Step();
    }
    void Hold(bool down) {
        engine().input().SetKey(Key::MouseLeft, down);
        Step();
    }
};

TEST_F(TouchTest, ASwipeOntoANeighbourSwapsButOneOntoADiagonalEndsTheTouch) {
    Lay("RG; BY");
    PointAt(0, 0);
    Hold(true);
    PointAt(1, 1);
    // The diagonal has already ended the touch, so reaching a true neighbour with the button still
    // down swaps nothing.
    PointAt(1, 0);
    EXPECT_FALSE(Match().isSwitching);

    Hold(false);
    // The pointer still rests on (1, 0), so this touch begins on the green piece, which therefore
    // becomes Swap_A.
    Hold(true);
    PointAt(0, 0);
    EXPECT_TRUE(Match().isSwitching);
    EXPECT_EQ((*Item::Swap_A)->m_Color, ColorType::GREEN);
    EXPECT_EQ((*Item::Swap_B)->m_Color, ColorType::RED);
}

TEST_F(TouchTest, HoveringAfterARefusedReleaseSwapsNothing) {
    Lay("RG");
    PointAt(0, 0);
    Hold(true);
    Match().m_TouchState = TouchState::NotTouch;
    Hold(false);
    Match().m_TouchState = TouchState::Switching;
    PointAt(1, 0);
    EXPECT_FALSE(Match().isSwitching);
}

TEST_F(TouchTest, APieceCanBeDraggedIntoAnEmptyCellButNotIntoAHole) {
    Lay("spawn default -; goal Red 9; RR_R#");
    Move(3, 0, 4, 0);
    EXPECT_THAT(TakeSounds(), testing::Not(testing::Contains("blockchange")));
    // Filling the gap lines up three reds, which takes the goal from 9 to 6.
    Move(3, 0, 2, 0);
    EXPECT_EQ(GoalLeft(MissionKind::Red), 6);
}

}  // namespace
}  // namespace game
