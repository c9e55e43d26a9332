#include "board/CellMask.h"
#include "tests/board/BoardTest.h"
#include "tools/playtest/Photographer.h"

namespace game {
namespace {

/// Pieces that are on their way into the board or out of it are drawn, but the masks keep them out of sight.
class MaskTest : public BoardTest {
protected:
    MaskTest() : BoardTest({.size = {160, 284}, .looks = true}) {}

    /// Whether any of the piece shows: the picture changes when it is hidden.
    bool Shows(Item& piece) {
        const engine::Bitmap with = m_camera.Take();
        piece.SetVisible(false);
        const engine::Bitmap without = m_camera.Take();
        piece.SetVisible(true);
        return with != without;
    }

    /// Where a piece that is fed into the cell starts: one cell up its stream.
    static Vec3 Upstream(const Board& cell) {
        return cell.GetBoardPos() + cell.GetDropVector() * MatchDefine::BoardWidth;
    }

    static Item& PieceAt(int x, int y) { return *Cell(x, y).m_item; }

private:
    Photographer m_camera;
};

TEST_F(MaskTest, PiecesAreHiddenWhereTheyEnterTheBoardButNotWhereTheyRest) {
    const struct {
        const char* what;
        const char* sketch;
        int x, y;
    } cases[] = {
        {"over the top", "RG; BY", 0, 0},
        {"over the bottom", "R;G;B;Y;R;G;B;Y;RG; gravity; ^;^;^;^;^;^;^;^;^", 0, 8},
        {"over the left side", "RGB; gravity; >>>", 0, 0},
        {"over the right side", "RGBRGBRGB; YBRY; gravity; <<<<<<<<<", 8, 0},
        {"out of a feeding hole", "Y #; source #; G #", 0, 2},
        {"out of a creator", "Y #; makeSpiral #; G #", 0, 2},
        {"through a hole", "Y #; # #; G #", 0, 2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Lay(test.sketch);
        Item& piece = PieceAt(test.x, test.y);
        EXPECT_TRUE(Shows(piece));
        piece.node().SetWorldPosition(Upstream(Cell(test.x, test.y)));
        EXPECT_FALSE(Shows(piece));
    }
}

TEST_F(MaskTest, AWarpHidesThePieceThatPassesButNotItsNeighbours) {
    const struct {
        const char* what;
        const char* sketch;
        int inX, inY, outX, outY;
    } cases[] = {
        {"down", "R # B; G+in1 # P+out1; Y # O", 0, 1, 2, 1},
        {"right", "R G+in1 Y; # # #; B P+out1 O; gravity; >>>; >>>; >>>", 1, 0, 1, 2},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Lay(test.sketch);
        Board& entrance = Cell(test.inX, test.inY);
        Board& exit = Cell(test.outX, test.outY);
        Item& entering = *entrance.m_item;
        Item& leaving = *exit.m_item;

        // The piece slides out of the entrance over the cell beyond, and its copy into the exit from the cell before.
        entering.node().SetWorldPosition(entrance.GetBoardPos() + entrance.GetWarpDropVector(kWarpingDepth));
        leaving.node().SetWorldPosition(exit.GetBoardPos() - exit.GetWarpDropVector(-kWarpingDepth));
        EXPECT_FALSE(Shows(entering));
        EXPECT_FALSE(Shows(leaving));
        for (Board* beside : {entrance.DropReference().at(0), exit.Drop()}) EXPECT_TRUE(Shows(*beside->m_item));
    }
}

}  // namespace
}  // namespace game
