/*
 * Checks the booster buttons below the board: choosing a booster, cancelling the choice, spending
 * it with a touch, and buying more when none is left. Pressing a button opens a choice, with the
 * rest of the screen dimmed and the match in the CashItemUse touch state. A touch on a cell then
 * takes one from the stock and starts a scene, and the strike and the use counter follow when that
 * scene ends. The tests therefore look at stock, counter and board separately, before and after
 * the wait.
 */
#include "core/tables/TableDataManager.h"
#include "tests/screens/PlayScreenTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BoosterButtonsTest : public PlayScreenTest {
protected:
    // Goals of 30 give GoalLeft a known starting value, so a strike shows as any value below 30.
    BoosterButtonsTest() { PlayBoard("goal Red 30; goal Green 30"); }

    static bool IsChoosing() { return Hud().m_Block->IsActive(); }
};

TEST_F(BoosterButtonsTest, EveryWayOfCancellingGivesTheBoardBackAndCostsNothing) {
    // Each way starts from a fresh choice and has to end in the same state. The clicks aim at a
    // screen point, so they land on whatever lies on top there.
    const std::vector<Action> ways{
        [&] { Press("C_Item2"); },
        [&] { Click(ScreenPointOf(Find("C_Item1"))); },  // Lies under the dimming.
        [&] { Click(ScreenPointOf(Find("top_bar/moves"))); },
        [&] {
            // Back leads to a window with a resume button, so the board is judged after that
            // window has been left.
            Back();
            Settle();
            PressAndSettle("resume");
        },
    };
    for (const Action& cancel : ways) {
        PressAndSettle("C_Item2");
        ASSERT_TRUE(IsChoosing());
        ASSERT_EQ(Match().m_TouchState, TouchState::CashItemUse);
        cancel();
        EXPECT_FALSE(IsChoosing() || Shows("C_Item2/chosen"));
        EXPECT_EQ(Hud().SelectCashItem, -1);
        EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
    }
    EXPECT_THAT(Assets().GetItemCountList(), ElementsAre(2, 2, 2));
}

TEST_F(BoosterButtonsTest, ABoosterIsSpentAtTheTouchAndStrikesAfterItsScene) {
    Press("C_Item1");
    Tap(0, 0);
    EXPECT_EQ(TextOf("C_Item1/count"), "1");
    EXPECT_FALSE(IsChoosing());
    // The stock has already dropped from 2 to 1 here, while the use counter and the piece are
    // untouched: both wait for the scene.
    EXPECT_EQ(Hud().m_cashUseCnt[0], 0);
    EXPECT_EQ(Piece(0, 0), "R");
    Wait(2);
    Settle();
    EXPECT_LT(GoalLeft(MissionKind::Red), 30);

    UseBooster(CashItem::Hammer, 3, 2);
    // The second hammer empties the stock, so the plus replaces the badge with the count.
    EXPECT_THAT(Hud().m_cashUseCnt, ElementsAre(2, 0, 0));
    EXPECT_TRUE(Shows("C_Item1/plus"));
    EXPECT_FALSE(Shows("C_Item1/badge"));
    EXPECT_EQ(MovesLeft(), 20);
}

TEST_F(BoosterButtonsTest, EachBoosterStrikesWithoutSpendingAMove) {
    for (const CashItem booster : {CashItem::Hammer, CashItem::Bomb, CashItem::Lightning}) {
        const int slot = static_cast<int>(booster);
        SCOPED_TRACE(slot);
        // A new board in each pass puts the goal back to 30 and the moves back to 20.
        PlayBoard("goal Red 30; goal Green 30");
        UseBooster(booster, 0, 0);
        Settle();
        EXPECT_LT(GoalLeft(MissionKind::Red), 30);
        EXPECT_EQ(MovesLeft(), 20);
        EXPECT_EQ(Assets().GetItemCount(slot), 1);
        EXPECT_EQ(Hud().m_cashUseCnt[slot], 1);
        EXPECT_EQ(Match().m_StepType, StepType::Wait);
        EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
    }
}

TEST_F(BoosterButtonsTest, TheLightningNeedsAColourAtTheTouchAndStrikesTheOneThereAfterItsScene) {
    // A donut without a colour gives the lightning nothing to aim at, so the choice stays open and
    // the stock stays at 2.
    Cell(3, 1).GenItem(ItemType::Donut, ColorType::None, false, false, false);
    UseBooster(CashItem::Lightning, 3, 1);
    EXPECT_TRUE(IsChoosing());
    EXPECT_EQ(Assets().GetItemCount(2), 2);

    // The green that was touched turns yellow while the scene plays.
    Tap(0, 1);
    // Changing the colour between touch and strike tells the two readings apart: green would mean
    // the colour was kept from the touch, yellow that it was read at the strike.
    Cell(0, 1).GenItem(ItemType::Normal, ColorType::YELLOW, false, false, false);
    WaitUntil([] { return Hud().m_cashUseCnt[2] == 1; }, "the lightning's strike");
    for (const Board* cell : Match().m_ListBoard) {
        if (!cell->m_item || cell->m_item->m_ItemType != ItemType::Normal) continue;
        SCOPED_TRACE(testing::Message() << "cell " << cell->X << " " << cell->Y);
        // The comparison works both ways: a yellow piece that is spared fails, and so does another
        // colour that bursts.
        EXPECT_EQ(cell->IsItemBrusting, cell->m_item->m_Color == ColorType::YELLOW);
    }
}

TEST_F(BoosterButtonsTest, ASceneThatIsCutShortNeverStrikes) {
    Press("C_Item2");
    Tap(0, 0);
    Match().StartGame(1);
    Wait(2);
    EXPECT_EQ(GoalLeft(MissionKind::Red), 30);
    EXPECT_THAT(Hud().m_cashUseCnt, ElementsAre(0, 0, 0));
}

TEST_F(BoosterButtonsTest, ALockedBoosterAndABusyBoardIgnorePresses) {
    Saved().gameAsset.SetItemCover(0, true);
    Hud().UI_Init();
    EXPECT_FALSE(Shows("C_Item1/badge") || Shows("C_Item1/plus"));
    Click(ScreenPointOf(Find("C_Item1")));
    EXPECT_FALSE(IsChoosing());
    // Unlocking the booster first means that the press during the cascade is refused because of
    // the busy board and not because of the lock.
    Hud().TutorialCashItemInit(0);
    EXPECT_TRUE(Shows("C_Item1/badge"));

    MatchReds();
    WaitUntil([] { return Match().m_StepType == StepType::Matching; }, "the cascade");
    Press("C_Item1");
    Press("Pause");
    EXPECT_FALSE(IsChoosing());
    EXPECT_THAT(OpenWindowNames(), IsEmpty());
}

TEST_F(BoosterButtonsTest, ATapOnTheDimmingAlsoDropsTheJellyMonHint) {
    Hud().JellyMon_Select(true);
    EXPECT_TRUE(Shows("jelly_mon_hint"));
    Click(ScreenPointOf(Find("C_Item1")));
    EXPECT_FALSE(IsChoosing() || Shows("jelly_mon_hint"));
}

TEST_F(BoosterButtonsTest, ABoosterThatHasRunOutIsSoldInFoursAndOnlyOnceAPress) {
    Assets().UpdateItem(1, 0);
    Assets().AddCoin(1000);
    PressAndSettle("C_Item2");
    EXPECT_EQ(Match().m_TouchState, TouchState::NotTouch);
    EXPECT_EQ(TextOf("item_buy_window/price/amount"), "450");

    const Vec2 buy = PressPointOf("buy");
    // One purchase leaves 1000 - 450 = 550 coins and four boosters. If the second click also
    // counted, 100 coins and eight boosters would remain.
    Click(buy);
    Click(buy);
    Settle();
    EXPECT_EQ(GameData::LoadData()->gameAsset.MyGold, 550);
    EXPECT_EQ(TextOf("C_Item2/count"), "4");
    EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
}

TEST_F(BoosterButtonsTest, NothingIsSoldWithoutAPrice) {
    Assets().UpdateItem(2, 0);
    Assets().AddCoin(1000);
    // Cutting the table to six entries takes away the price of the third booster; neither coins
    // nor stock may change then.
    TableDataManager::Instance()->m_buyprice.resize(6);
    PressAndSettle("C_Item3");
    PressAndSettle("buy");
    EXPECT_EQ(Assets().GetCoin(), 1000);
    EXPECT_EQ(Assets().GetItemCount(2), 0);
}

TEST_F(BoosterButtonsTest, TooFewCoinsLeadToTheShopWithTheBoardStillBlocked) {
    Assets().UpdateItem(0, 0);
    Assets().AddCoin(299);
    PressAndSettle("C_Item1");
    PressAndSettle("buy");
    EXPECT_THAT(OpenWindowNames(), ElementsAre("shop_window"));
    EXPECT_EQ(Match().m_TouchState, TouchState::NotTouch);
    EXPECT_EQ(Assets().GetCoin(), 299);
}

}  // namespace
}  // namespace game
