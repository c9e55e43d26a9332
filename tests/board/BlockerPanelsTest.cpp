/*
 * Plays small arranged boards to check how blockers lose layers, feed the stage's goals and affect
 * the pieces around them. Each test sketches cells with Arrange, disturbs them with Hit, which
 * waits until the board is at rest, or with BeginHit, which does not, and then reads panels,
 * pieces and goals. Tests that need two hits to overlap depend on that difference. Coordinates are
 * column, then row, from the top left.
 */
#include <fmt/format.h>

#include "board/ItemManager.h"
#include "board/panels/blockers/JamPanel.h"
#include "engine/render/SpriteRenderer.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "tests/board/BlockerTest.h"

namespace game {

namespace {

using testing::Contains;
using enum PanelType;

class BlockerPanelsTest : public BlockerTest {
protected:
    /// Two hits on each quarter of the cake at the top left, except the very last.
    void EatSevenSlices() {
        // The column alternates and the row changes every second hit: (0,0), (1,0), (0,1), (1,1),
        // then (0,0), (1,0), (0,1). The hit still owed is therefore at (1,1).
        for (int hit = 0; hit < 7; ++hit) Hit(hit % 2, hit / 2 % 2);
    }

    // Counts over the whole board, so the lineX that Arrange keeps in the bottom row is included
    // when line pieces are asked for.
    static int CountPieces(ItemType type) {
        return static_cast<int>(std::ranges::count_if(Match().m_ListBoard, [type](const Board* cell) {
            return cell->m_item && cell->m_item->m_ItemType == type;
        }));
    }
};

TEST_F(BlockerPanelsTest, EachHitTakesALayerShowsTheNextPictureAndCounts) {
    const struct {
        std::string word, goal;
        PanelType type;
        MissionKind kind;
        std::string sound;
        // Whether a piece bursting in the next cell also takes a layer.
        bool feelsNeighbours;
    } kCases[] = {
        {"lolly2", "LollyCage", Lolly_Cage, MissionKind::LollyCage, "cage_destroy", true},
        {"ice2", "IceCage", Ice_Cage, MissionKind::IceCage, "ice_crush", false},
        {"bread2", "Bread", Bread_Block, MissionKind::Bread, "bread_destroy", true},
        {"wafer2", "Wafer", Wafer_floor, MissionKind::Wafer, "w_crush", false},
        {"cream2", "IceCream", IceCream_Block, MissionKind::IceCream, "icecream_removed", true},
        {"tree2", "S_Tree", S_Tree, MissionKind::S_Tree, "defense_destroy", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.word);
        // Two blockers of two layers make the goal of 4. The hole in column 1 keeps the red piece
        // in column 2 a neighbour of the second blocker only.
        Arrange(c.word + " # R " + c.word, "goal " + c.goal + " 4; goal Red 99");
        const Panel& panel = *Cell(0, 0).GetPanel(c.type);
        // The picture's index is one less than the layers left: two layers show List_Sprite[1],
        // one shows List_Sprite[0].
        EXPECT_EQ(panel.m_SpriteRender->sprite, panel.List_Sprite[1]);

        Hit(0, 0);
        EXPECT_EQ(panel.m_SpriteRender->sprite, panel.List_Sprite[0]);
        EXPECT_THAT(TakeSounds(), Contains(c.sound));
        Hit(0, 0);
        // The cell is asked afresh, because this hit has taken away the panel that `panel` refers
        // to.
        EXPECT_EQ(Cell(0, 0).GetPanel(c.type), nullptr);
        EXPECT_EQ(GoalLeft(c.kind), 2);

        Hit(2, 0);
        // Column 3 has not been hit itself, so a drop from 2 to 1 can only come from the burst
        // beside it.
        EXPECT_EQ(Points(3, 0, c.type), c.feelsNeighbours ? 1 : 2);
    }
}

TEST_F(BlockerPanelsTest, ABoosterPressedOnABlockerWaitsForTheBoardToBeInPlay) {
    Arrange("bread2", "goal Bread 2");
    const UI_ThreeMatch& display = *UI_ThreeMatch::Instance();
    Match().m_MatchState = MatchState::PrepareGame;  // The board waits as it does behind the briefing.
    UseBooster(CashItem::Hammer, 0, 0);
    Step(10);
    EXPECT_EQ(Points(0, 0, Bread_Block), 2);
    // The hammer, at index 0, is still selected: the press was neither carried out nor dropped.
    EXPECT_EQ(display.SelectCashItem, 0);

    Press("C_Item1");  // Puts the hammer back.
    Match().m_MatchState = MatchState::Playing;
    UseBooster(CashItem::Hammer, 0, 0);
    Settle();
    EXPECT_EQ(Points(0, 0, Bread_Block), 1);
    // The hammer was pressed on the cell twice, but only the press during play is counted as a
    // use.
    EXPECT_EQ(display.m_cashUseCnt[0], 1);
}

TEST_F(BlockerPanelsTest, ABottleShieldsTheBlockInIt) {
    for (const std::string block : {"bread", "cream", "crackerR"}) {
        Arrange("R " + block + "+bottle");
        Hit(0, 0);
        Hit(1, 0);
        // The block and its bottle are both still there after a burst beside them and a direct
        // hit. The red cracker has a red neighbour, so its colour is not what saves it.
        EXPECT_EQ(Cell(1, 0).m_listPanel.size(), 2u) << block;
    }
}

TEST_F(BlockerPanelsTest, ACrackerBreaksToItsOwnColourOrADirectHit) {
    Arrange("G crackerR R # crackerB", "goal Cracker 2; goal Red 99");
    // Green beside a red cracker does nothing; the red piece on its other side breaks it. The blue
    // cracker stands apart behind a hole and is hit directly.
    Hit(0, 0);
    EXPECT_NE(Cell(1, 0).GetPanel(Cracker), nullptr);
    Hit(2, 0);
    EXPECT_EQ(Cell(1, 0).GetPanel(Cracker), nullptr);
    Hit(4, 0);
    EXPECT_EQ(GoalLeft(MissionKind::Cracker), 0);
}

TEST_F(BlockerPanelsTest, GoalsFollowFromTheBoard) {
    Arrange("stele2x2+cover cover bread3; cover cover bread2", "goal Bread 1");
    EXPECT_EQ(GoalLeft(MissionKind::Stele), 1);
    // The layers on the board, 3 + 2, replace the 1 that the settings ask for; the stele above is
    // counted without being asked for at all.
    EXPECT_EQ(GoalLeft(MissionKind::Bread), 5);
}

TEST_F(BlockerPanelsTest, JamJoinsUpWithItsNeighboursAsItSpreads) {
    Arrange("_ _+jam _; _+jam _+jam _; _ _+jam _", "goal Jam");
    // Gives the index of the tile, its rotation and the four corner patches, "x" for one that is
    // shown. The patches run clockwise from the top left.
    const auto look = [](int x, int y) {
        const JamPanel& jam = *Cell(x, y).GetPanel<JamPanel>();
        const auto tile = std::ranges::find(jam.List_Sprite, jam.m_SpriteRender->sprite) - jam.List_Sprite.begin();
        std::string corners;
        for (const Node* corner : jam.List_SpriteEdge) corners += corner->IsActive() ? 'x' : '-';
        return fmt::format("{} {} {}", tile, static_cast<int>(jam.m_SpriteRender->node().rotation), corners);
    };
    EXPECT_EQ(look(1, 0), "1 0 ----");
    EXPECT_EQ(look(0, 1), "1 -270 ----");
    EXPECT_EQ(look(1, 2), "1 -180 ----");
    // Jam lies above, to the left and below, which gives tile 4. A patch shows where both sides
    // next to a corner have jam but the diagonal cell has none: here top left and bottom left.
    EXPECT_EQ(look(1, 1), "4 -180 x--x");

    const int left = GoalLeft(MissionKind::Jam);
    Cell(2, 1).JamPanelCreate();
    Cell(0, 0).JamPanelCreate();
    // With all four sides joined the tile is 5. The new jam at (0,0) fills the top left diagonal,
    // so that patch goes out while the other three show.
    EXPECT_EQ(look(1, 1), "5 0 -xxx");
    EXPECT_EQ(look(1, 0), "2 -90 ----");
    EXPECT_EQ(GoalLeft(MissionKind::Jam), left - 2);
}

TEST_F(BlockerPanelsTest, ACakesEighthHitRemovesItAndBlastsAllButOtherCakes) {
    Arrange("cake _ # cake _ R; _ _ # _ _ bread; # # # # # bread");
    EatSevenSlices();
    Hit(0, 0);  // That quarter is eaten, so this does not count.
    // Points gives 0 for a missing panel, so -1 shows that the eaten quarter's panel is still in
    // place, as it must be until the whole cake goes.
    EXPECT_EQ(Points(0, 0, Cake_A), -1);
    EXPECT_EQ(Piece(5, 0), "R");

    Hit(1, 1);
    for (const Board* cell : Cell(0, 0).GetBoardAround2X2(0, false)) {
        EXPECT_TRUE(cell->m_listPanel.empty() && !cell->IsCakeBoard);
    }
    // The second cake stands within the blast's reach, yet its quarters lose nothing.
    for (const Board* cell : Cell(3, 0).GetBoardAround2X2(0, false)) EXPECT_EQ(cell->m_listPanel.at(0)->Defence, 3);
    EXPECT_EQ(CountPieces(ItemType::Normal), 0);
    EXPECT_EQ(Points(5, 2, Bread_Block), 0);
}

TEST_F(BlockerPanelsTest, ACakeThatHasLostAQuarterStillGoesOff) {
    Arrange("cake _; _ _");
    // One hit now uses up the quarter at (1,1), while the one at (0,0) outlasts its two and can
    // take the eighth.
    Cell(1, 1).GetPanel(Cake_D)->Defence = 1;
    Cell(0, 0).GetPanel(Cake_A)->Defence = 4;
    EatSevenSlices();
    EXPECT_TRUE(Cell(1, 1).m_listPanel.empty());
    Hit(0, 0);
    for (const Board* cell : Cell(0, 0).GetBoardAround2X2(0, false)) {
        EXPECT_TRUE(cell->m_listPanel.empty() && !cell->IsCakeBoard);
    }
}

TEST_F(BlockerPanelsTest, AJewelTreesFourthHitThrowsGiftsAtAsManyPlainPiecesAsThereAre) {
    Arrange("jewel _ # R # G; _ _ # B");
    // BeginHit does not wait, so the next hit arrives while the tree is still busy. Three of these
    // four count, and the plain pieces R, G and B are untouched.
    BeginHit(0, 0);
    Hit(1, 1);  // Refused: the first is still being shown.
    Hit(1, 0);
    Hit(0, 1);
    EXPECT_EQ(CountPieces(ItemType::Normal), 3);

    // Taken first because the lineX in the bottom row is already on the board.
    const int lines = CountPieces(ItemType::Line_X);
    Hit(1, 1);
    EXPECT_EQ(CountPieces(ItemType::Line_X), lines + 3);
    EXPECT_EQ(StrayPieces(), 0);
    EXPECT_NE(Cell(1, 1).GetPanel(JewelTree_A), nullptr);
}

TEST_F(BlockerPanelsTest, AJewelTreeThatWasBusyWhenItsStageEndedWorksInTheNext) {
    Arrange("jewel _ # R; _ _");
    BeginHit(0, 0);
    // Lays a new stage before the first hit has played out. If the tree were still taken for busy,
    // a hit below would be lost and the red piece would stay plain.
    Arrange("jewel _ # R; _ _");
    for (int hit = 0; hit < 4; ++hit) Hit(0, 0);
    EXPECT_EQ(CountPieces(ItemType::Normal), 0);
}

TEST_F(BlockerPanelsTest, ARingTurnsOnlyAPieceOfItsColourIntoALine) {
    Arrange("R; G; ringR");
    EXPECT_EQ(Piece(0, 2), "_");
    // With the green piece gone, the red one drops from the top into the ring, matches its colour
    // and becomes a line piece.
    Hit(0, 1);
    EXPECT_TRUE(PieceAs<Item>(0, 2).IsLineItem());
    EXPECT_TRUE(Cell(0, 2).m_listPanel.empty());
    // This list is shared by the boards, so a used ring has to leave it as well as its cell.
    EXPECT_TRUE(Board::ListRingPanel->empty());
}

TEST_F(BlockerPanelsTest, ABonusTreeLeavesWhatItsRowOfOddsSays) {
    Arrange("tree # tree # tree");
    S_TreeData& odds = ItemManager::Instance()->m_S_TreeData.emplace();
    // The totals are worked out again after each change to the odds, before the next tree is hit.
    odds.InitTotal();
    Hit(0, 0);
    EXPECT_EQ(PieceAs<Item>(0, 0).m_ItemType, ItemType::Normal);

    odds.List_Prob[0][static_cast<int>(S_TreeItemType::Ghost)] = 1;
    odds.InitTotal();
    Hit(2, 0);
    EXPECT_EQ(Piece(2, 0), "ghost");

    // Without a row of odds the tree leaves nothing.
    odds.List_Prob.clear();
    odds.InitTotal();
    Hit(4, 0);
    EXPECT_TRUE(Cell(4, 0).Empty());
}

TEST_F(BlockerPanelsTest, ASteleCountsWithItsLastCoverAndTheLastSteleSweepsTheRest) {
    Arrange("stele2x2+cover+_ c # stele1x2+cover+_ # c; c _+cover2 # c", "c = _+cover; goal Stele 2; goal Red 99");
    // One hit on each of the four covers. The one at (1,1) has two layers, so the stele is not yet
    // free.
    for (int i = 0; i < 4; ++i) Hit(i % 2, i / 2);
    EXPECT_EQ(GoalLeft(MissionKind::Stele), 2);
    Hit(1, 1);
    EXPECT_EQ(GoalLeft(MissionKind::Stele), 1);
    for (const Board* cell : Cell(0, 0).GetBoardAround2X2(0, false)) EXPECT_TRUE(cell->m_listPanel.empty());
    // A cover with no stele beneath it stays while another stele is left.
    EXPECT_TRUE(Cell(5, 0).IsSteleHide);

    // Both covers of the last stele are struck before the board settles. The cover at (5,0) then
    // goes without being hit.
    BeginHit(3, 0);
    Hit(3, 1);
    EXPECT_EQ(GoalLeft(MissionKind::Stele), 0);
    for (const Board* cell : {&Cell(3, 0), &Cell(3, 1), &Cell(5, 0)}) EXPECT_TRUE(cell->Empty() && !cell->IsSteleHide);
}

TEST_F(BlockerPanelsTest, ACreatorsHandleTurnsOnceAPieceFromWhereItIs) {
    Arrange("makeSpiral; G");
    Panel& creator = *Cell(0, 0).GetPanel(PanelType::Creator_Sprial);
    const Node& handle = creator.node().Child("handle");
    creator.AddAction();
    Wait(0.5f);
    EXPECT_FLOAT_EQ(handle.rotation, -360);

    creator.AddAction();
    Wait(0.25f);
    // The first turn ended at -360, so a value between -360 and 0 shows that the second began
    // again from 0.
    const float midway = handle.rotation;
    EXPECT_LT(midway, 0);
    EXPECT_GT(midway, -360);
    creator.AddAction();
    // An action that comes during a turn must not make the handle jump; it carries on from here
    // and still ends at -360, not a full turn further.
    EXPECT_FLOAT_EQ(handle.rotation, midway);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(handle.rotation, -360);
}

}  // namespace

}  // namespace game
