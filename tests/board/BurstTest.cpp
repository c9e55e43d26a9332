/*
 * Follows a burst through a cell: the hit, an optional delay, the score, the removal of the piece
 * and what is left in its place. Sketches are laid with no new pieces fed in. Hit only starts a
 * burst, whereas Burst also waits for it to finish, so tests use Hit or a direct call to Brust to
 * look at the cell midway. Scores are compared as exact sums where the outcome is fixed.
 */
#include "board/PanelManager.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/board/BoardTest.h"

namespace game {
namespace {

class BurstTest : public BoardTest {
protected:
    /// With nothing fed in, so that what a burst leaves can be seen.
    void LayStill(const std::string& sketch) { Lay("spawn default -;" + sketch); }
    // Gives 0 when the panel is gone.
    static int Defence(int x, int y, PanelType type) {
        const Panel* panel = Cell(x, y).GetPanel(type);
        return panel ? panel->Defence : 0;
    }
};

TEST_F(BurstTest, APieceScoresAtOnceAndIsCreditedWhenItsCellIsFreed) {
    LayStill("goal Red 5; RG");
    Match().ComboCnt = 3;
    Cell(0, 0).Brust(false, 0, true, true);
    // The cell is already bursting, so this second hit must add neither score nor sound. The 180
    // is three times a plain piece's 60, with the combo at 3.
    Hit(0, 0);
    Step(2);
    EXPECT_EQ(Match().GameScore, 180);
    // The goal is not credited yet; it drops to 4 once the burst has run its time and the cell is
    // free.
    EXPECT_EQ(GoalLeft(MissionKind::Red), 5);
    EXPECT_FALSE(Cell(0, 0).IsSettled());
    EXPECT_THAT(TakeSounds(), testing::ElementsAre("combo1"));

    Wait(Item::kDestoryTime);
    EXPECT_EQ(GoalLeft(MissionKind::Red), 4);
    EXPECT_EQ(Corner(2, 1), "_G");
    EXPECT_TRUE(Cell(0, 0).IsSettled());
}

TEST_F(BurstTest, OnlyAnAreaHitLeavesTheCellFreeDuringItsDelay) {
    LayStill("RG");
    // The first argument marks an area hit and the second is the delay. At 0.4 of 0.5 seconds both
    // pieces are still waiting, but only the cell hit directly is held.
    Cell(0, 0).Brust(true, 0.5f, false, false);
    Cell(1, 0).Brust(false, 0.5f, false, false);
    Wait(0.4f);
    EXPECT_TRUE(Cell(0, 0).IsSettled());
    EXPECT_FALSE(Cell(1, 0).IsSettled());
    Wait(0.5f);
    EXPECT_EQ(Corner(2, 1), "__");
}

TEST_F(BurstTest, ACellWhosePieceVanishesDuringTheDelayIsReleased) {
    LayStill("RG");
    Cell(0, 0).Brust(false, 0.2f, false, false);
    // The piece goes while its burst is still waiting. When the delay ends there is nothing to
    // score, yet the cell must still be let go or it would never settle.
    Cell(0, 0).ItemDestroy();
    Wait(0.3f);
    EXPECT_TRUE(Cell(0, 0).IsSettled());
    EXPECT_FALSE(Cell(0, 0).m_ScoreShowing);
    EXPECT_EQ(Match().GameScore, 0);
}

TEST_F(BurstTest, LeavesTheEarnedPieceAndScoresIt) {
    const struct {
        const char* sketch;
        // What the cell is told to leave behind, as opposed to `left`, which is what is found
        // there afterwards.
        ItemType next;
        ItemType left;
        int score;
    } cases[] = {
        {"RG", ItemType::Line_X, ItemType::Line_X, 60 + ItemManager::GetItemInfo(ItemType::Line_X)->CreateScore},
        {"RG", ItemType::Rainbow, ItemType::Rainbow, 60 + ItemManager::GetItemInfo(ItemType::Rainbow)->CreateScore},
        {"RG", ItemType::None, ItemType::None, 60},
        {"mystery+R G", ItemType::Bomb, ItemType::Bomb,
         ItemManager::GetItemInfo(ItemType::Mystery)->DestoryScore +
             ItemManager::GetItemInfo(ItemType::Bomb)->CreateScore},
        // A kind that no match earns keeps the cell for whoever asked for it: the hidden piece stays.
        {"RG", ItemType::JellyMon, ItemType::Normal, 60},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.sketch + std::string(" ") + std::to_string(static_cast<int>(test.next)));
        LayStill(test.sketch);
        Cell(0, 0).m_NextItemType = test.next;
        Burst(0, 0);
        const Item* left = Cell(0, 0).m_item;
        EXPECT_EQ(left ? left->m_ItemType : ItemType::None, test.left);
        // The request is used up, so the cell's next burst does not leave the same piece again.
        EXPECT_EQ(Cell(0, 0).m_NextItemType, ItemType::None);
        EXPECT_TRUE(Cell(0, 0).IsSettled());
        EXPECT_EQ(Match().GameScore, test.score);
    }
    // Looks at the board of the last case, so JellyMon has to stay at the end of the table: its
    // plain piece is still in the cell but is not shown.
    EXPECT_FALSE(Cell(0, 0).m_item->m_SpriteRender->node().IsActive());
}

TEST_F(BurstTest, EveryKindFinishesItsHalfOfACombinationWithoutAPartner) {
    for (const char* piece :
         {"R", "donut", "key", "timebomb", "bear", "chameleon", "lineX", "bomb", "rainbow", "butterfly", "bonusbomb"}) {
        SCOPED_TRACE(piece);
        LayStill(piece + std::string(" G"));
        // Read beforehand, since the piece is gone after the burst.
        const int score = Cell(0, 0).m_item->GetDestoryScore(false);
        Cell(0, 0).CombineBrust(ItemType::None);
        Wait(1);
        Settle();
        EXPECT_EQ(Piece(0, 0), "_");
        EXPECT_TRUE(Cell(0, 0).IsSettled());
        // A lower bound only, because pieces such as lineX can also take the green one beside them
        // and score more.
        EXPECT_GE(Match().GameScore, score);
    }
}

TEST_F(BurstTest, HitsTheFloorUnderThePieceAndTheBlockersBesideIt) {
    LayStill("bread2 R+wafer2 donut+wafer G+wafer");
    // Bursting the red piece takes one layer from the bread beside it and one from the wafer below
    // it, and removes the donut. The green piece is two cells away and stays.
    Burst(1, 0);
    EXPECT_EQ(Defence(0, 0, PanelType::Bread_Block), 1);
    EXPECT_EQ(Defence(1, 0, PanelType::Wafer_floor), 1);
    EXPECT_EQ(Corner(4, 1), "___G");
    EXPECT_EQ(Defence(2, 0, PanelType::Wafer_floor), 1) << "a donut shelters its floor";
    // Four parts, each counted once: the red piece's 60, the donut, one layer of bread and one of
    // wafer. A hit on the donut's floor would add a second wafer score.
    EXPECT_EQ(Match().GameScore, 60 + ItemManager::GetItemInfo(ItemType::Donut)->DestoryScore +
                                     PanelManager::GetPanelInfo(PanelType::Bread_Block)->DestoryScore +
                                     PanelManager::GetPanelInfo(PanelType::Wafer_floor)->DestoryScore);
}

TEST_F(BurstTest, ACageTakesOneHitAtATimeInPlaceOfItsPiece) {
    LayStill("R+wafer+ice2 G");
    // The second hit comes before the first is over and is not counted, so the cage goes from 2 to
    // 1, not to 0.
    Hit(0, 0);
    Burst(0, 0);
    EXPECT_EQ(Defence(0, 0, PanelType::Ice_Cage), 1);

    Burst(0, 0);
    EXPECT_FALSE(Cell(0, 0).GetPanel(PanelType::Ice_Cage));
    EXPECT_EQ(Piece(0, 0), "R");
    // The cage took the hits for the piece, so the floor below was never reached.
    EXPECT_EQ(Defence(0, 0, PanelType::Wafer_floor), 1);
}

TEST_F(BurstTest, AMysteryPieceBecomesWhatItsTableGivesButNoPanelOnABelt) {
    LayStill("mystery+R mystery+G mystery+B");
    MysteryData& table = ItemManager::Instance()->m_MysteryData = {};
    // The only weight set in the fresh table, so each draw gives bread of three layers.
    table.List_Prob[0][static_cast<int>(MysteryItemType::Bread3)] = 1;
    table.InitTotal();
    Cell(1, 0).IsConveyerBeltBoard = true;

    Burst(1, 0);
    Burst(0, 0);
    // The ordinary cell now holds bread and no piece. The one marked as a belt cannot take a panel
    // and gets a plain piece in its own colour instead.
    EXPECT_EQ(Corner(2, 1), "_G");
    EXPECT_EQ(Defence(0, 0, PanelType::Bread_Block), 3);
    EXPECT_TRUE(Cell(1, 0).m_listPanel.empty());
}

TEST_F(BurstTest, JamIsLaidOnceAndALineCarriesItOverHolesButNotBlockers) {
    LayStill("R # bread G wafer+creamery");
    Cell(0, 0).JamPanelCreate(0.1f);
    // Jam is already on its way here, so the line passes on without laying a second.
    EXPECT_TRUE(Cell(0, 0).JamPanelCreateCountinue(true));
    EXPECT_TRUE(Cell(1, 0).JamPanelCreateCountinue(true));
    EXPECT_FALSE(Cell(2, 0).JamPanelCreateCountinue(true));
    // Nothing stands in the way in this cell; it is the argument that makes the answer false.
    EXPECT_FALSE(Cell(3, 0).JamPanelCreateCountinue(false));
    EXPECT_TRUE(Cell(4, 0).JamPanelCreateCountinue(true)) << "one panel that never counts is enough";
    Wait(0.2f);
    EXPECT_EQ(Cell(0, 0).m_listPanel.size(), 1u);
    // The answer tells whether the line carries jam onward, not whether the cell takes any:
    // columns 1 and 4 said true but stay without.
    for (int x = 0; x < 5; ++x) EXPECT_EQ(Cell(x, 0).IsJamBoard, x == 0) << x;
}

}  // namespace
}  // namespace game
