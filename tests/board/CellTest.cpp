/*
 * Lays small boards from text sketches and questions single cells: which neighbours they list,
 * which matches they find, how they make and replace pieces and panels. Lay goes first, and a
 * further call replaces the stage, so one fixture serves a whole table of cases. Places writes
 * cells as two digits, column then row, so an expected string fixes the order of the results as
 * well as their number.
 */
#include "board/PanelManager.h"
#include "engine/base/EnumNames.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/board/BoardTest.h"

namespace game {
namespace {

using CellTest = BoardTest;

TEST_F(CellTest, ListsLinesAndSquaresUpToTheEdge) {
    Lay("R");
    EXPECT_EQ(Places(Cell(6, 2).GetBoardDir(SQR_DIR::RIGHT)), "62 72 82");
    // The limit counts the starting cell, so 2 gives 62 and one step beyond it.
    EXPECT_EQ(Places(Cell(6, 2).GetBoardDir(SQR_DIR::BOTTOMLEFT, 2)), "62 53");
    EXPECT_EQ(Places(Cell(0, 0).GetBoardAround(1, false)), "00 10 01 11");
    EXPECT_EQ(Places(Cell(0, 0).GetBoardAround(1, true)), "10 01 11");
    // Radius 0 keeps the centre although the flag asks to leave it out.
    EXPECT_EQ(Places(Cell(4, 4).GetBoardAround(0, true)), "44");
    // The flag drops the whole 2x2 block, not just 00; the edge then cuts the ring around it to
    // five cells.
    EXPECT_EQ(Places(Cell(0, 0).GetBoardAround2X2(1, true)), "20 21 02 12 22");
}

TEST_F(CellTest, FindsRowsThenColumnsThenSquares) {
    const struct {
        const char* sketch;
        int x, y;
        const char* found;
    } cases[] = {
        {"RRR", 1, 0, "00 20"},       {"RRGR", 1, 0, ""},
        {"RR#R", 1, 0, ""},           {"RRR; RGB; RBG", 0, 0, "10 20 01 02"},
        {"RR; RR", 1, 1, "10 01 00"}, {"RRR; GRR", 1, 0, "00 20 11 21"},
        {"RR; RG", 0, 0, ""},
    };
    for (const auto& test : cases) {
        Lay(test.sketch);
        // The asking cell is not in its own result, and a cell found twice is listed once: in
        // "RRR; GRR" the row gives 00 and 20, and the square adds just 11 and 21.
        EXPECT_EQ(Places(Cell(test.x, test.y).FindMatchesAround()), test.found) << test.sketch;
    }
}

TEST_F(CellTest, ABusyCellCutsARunAndASquareCanLeaveOutASide) {
    Lay("RRRR; GRRB");
    BoardList square;
    // The side is the one left out. Without the left, the square 10 20 11 21 is all red; without
    // the right, the green at 01 spoils the other one.
    EXPECT_TRUE(Cell(1, 0).FindMatches2X2(ColorType::RED, SQR_DIR::LEFT, square));
    EXPECT_FALSE(Cell(1, 0).FindMatches2X2(ColorType::RED, SQR_DIR::RIGHT, square));
    EXPECT_TRUE(square.empty());

    // With 30 falling, 00 to 20 still make three; once 20 is bursting too, two are left and
    // nothing matches.
    Cell(3, 0).IsDropAnim = true;
    EXPECT_EQ(Places(Cell(0, 0).FindMatchesAround()), "10 20");
    Cell(2, 0).IsItemBrusting = true;
    EXPECT_EQ(Places(Cell(0, 0).FindMatchesAround()), "");
}

TEST_F(CellTest, TheNextStageInheritsNothingFromAHitInProgress) {
    Lay("R+in1 G+out1; B Y");
    Cell(0, 1).m_NextItemType = ItemType::Bomb;
    Hit(0, 1);
    Cell(1, 1).Brust(true, 5, true, false);

    Lay("PO; OP");
    // Long enough for delayed work of the first stage to show itself on the second board, where
    // score, warp count and next piece must be untouched.
    Wait(6);
    EXPECT_EQ(Corner(2, 2), "PO/OP");
    EXPECT_EQ(Match().GameScore, 0);
    EXPECT_EQ(Cell(0, 1).m_NextItemType, ItemType::None);
    EXPECT_FALSE(Cell(0, 0).IsWarpInBoard);
    EXPECT_EQ(*Board::WarpCount, 0);
    ExpectPiecesAtRest();
}

TEST_F(CellTest, AStageWithOneColourLeftStillAnswersARedraw) {
    Lay("R");
    Match().m_AppearColor = {ColorType::RED};
    EXPECT_EQ(Cell(0, 0).m_item->GetRandomOtherColor(), ColorType::RED);
}

TEST_F(CellTest, TheFloorIsAChequerboard) {
    Lay("RG; BY");
    const auto tile = [](int x, int y) { return Cell(x, y).m_defaultPanel->m_SpriteRender->sprite; };
    EXPECT_EQ(tile(0, 0), tile(1, 1));
    EXPECT_NE(tile(0, 0), tile(1, 0));
}

TEST_F(CellTest, EveryKindOfPieceAndPanelCanBeMade) {
    Lay("R");
    for (const ItemType type : EnumValues<ItemType>()) {
        const bool isKind = type != ItemType::None && type != ItemType::CondItem_Last;
        EXPECT_NO_THROW(EXPECT_EQ(Cell(0, 0).CreateItem(type, ColorType::RED) != nullptr, isKind)) << EnumName(type);
    }
    for (const PanelType type : EnumValues<PanelType>()) {
        EXPECT_NO_THROW(EXPECT_TRUE(PanelManager::Instance()->CreatePanel(type, Cell(0, 0).node()))) << EnumName(type);
    }
}

TEST_F(CellTest, AReplacedPieceIsCreditedUnlessABearTurnsPlain) {
    const struct {
        const char* sketch;
        ItemType next;
        MissionKind goal;
        int left;
    } cases[] = {
        {"goal Red 9; R G", ItemType::Bomb, MissionKind::Red, 8},
        {"goal Bear 9; bear+R G", ItemType::Line_X, MissionKind::Bear, 8},
        {"goal Bear 9; bear+R G", ItemType::Normal, MissionKind::Bear, 9},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.sketch + std::string(" ") + std::to_string(static_cast<int>(test.next)));
        Lay(std::string("spawn default -; ") + test.sketch);
        EXPECT_EQ(Cell(0, 0).GenItem(test.next, ColorType::RED)->m_ItemType, test.next);
        // Asking for no piece returns null but leaves the one just made in the cell, and the goal
        // is not credited a second time.
        EXPECT_EQ(Cell(0, 0).GenItem(ItemType::None, ColorType::RED), nullptr);
        Wait(2);
        EXPECT_EQ(GoalLeft(test.goal), test.left);
        EXPECT_EQ(Cell(0, 0).m_item->m_ItemType, test.next);
        ExpectPiecesAtRest();
    }
}

TEST_F(CellTest, ALargePanelIsOneObjectAndNeedsItsAnchor) {
    Lay("jewel . R; . . G");
    Panel* tree = Cell(0, 0).GetPanel(PanelType::JewelTree_A);
    ASSERT_TRUE(tree);
    // The four cells hold the same pointer, not four panels of one kind.
    for (const Board* cell : Cell(0, 0).GetBoardAround2X2(0, false)) EXPECT_EQ(cell->m_listPanel, std::vector{tree});

    // No large panel covers this cell, so a part other than the anchor must add nothing to its
    // list.
    Cell(2, 0).GenPanel(PanelType::JewelTree_C, 1, 0);
    Cell(2, 0).GenPanel(PanelType::Stele, 1, 99);
    EXPECT_TRUE(Cell(2, 0).m_listPanel.empty());
}

}  // namespace
}  // namespace game
