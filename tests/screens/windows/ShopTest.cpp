/*
 * Plays the shop, gift, piggy bank and daily reward windows by pressing their buttons, then
 * compares the labels on screen with the coins and boosters actually owned. The fixture enters the
 * map first, and a player starts with no coins and two of each of the three boosters, which the
 * expected totals build on. Purchases go through a confirmation button, advertisements through
 * WatchAdvertisement, and waiting times are skipped on the game's clock. Tests that need other
 * goods or rewards change the shared tables before opening the window concerned.
 */
#include "core/tables/TableDataManager.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "screens/widgets/text/TextLocalization.h"
#include "screens/windows/shop/AdRewardWindow.h"
#include "screens/windows/shop/ShopWindow.h"
#include "screens/windows/stage/ItemBuyWindow.h"
#include "tests/screens/map/MapTest.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Gift = AdRewardWindow::ItemType;

class ShopTest : public MapTest {
protected:
    ShopTest() { EnterMap(5); }

    // Opens a gift of 150 gold plus one of the second item, or gold alone for None. The window is
    // returned so that a caller can still add an extra item with SetAdItem before anything is
    // pressed. The callback appends its three numbers to told, so two gifts in one test leave six
    // numbers in a row.
    AdRewardWindow& OfferGift(Gift second) {
        auto& gift = *Windows().Open<AdRewardWindow>(WindowIds::ad_reward_window);
        gift.SetItem("", "", Gift::Gold, second, 150, second == Gift::None ? 0 : 1, [this](int a, int b, int c) {
            told.insert(told.end(), {a, b, c});
        });
        Settle();
        return gift;
    }

    std::vector<int> told;
};

TEST_F(ShopTest, FreeCoinsFromTheBoardPayOnceAndThenRest) {
    Play("goal Red 30; R R : R; : : : :");
    Windows().Open<ItemBuyWindow>(WindowIds::item_buy_window)->SetItem(0);
    Settle();
    Use({"item_buy_window/buy", "free_coins"});
    ASSERT_THAT(OpenWindowNames(), Contains("two_button_window"));
    EXPECT_EQ(Ui("windows/dim").SiblingIndex(), Ui("shop_window").SiblingIndex() + 1);
    Back();
    Settle();
    EXPECT_EQ(OpenWindowNames().back(), "shop_window");
    // Closing the dialog leaves the shop open, so the board must stay blocked; it is freed at the
    // end of the test, once no window is left.
    EXPECT_EQ(Match().m_TouchState, TouchState::NotTouch);

    Use({"free_coins", "two_button_window/ok"});
    WatchAdvertisement();
    EXPECT_EQ(Wealth().GetCoin(), 200);
    EXPECT_EQ(Words("purse/amount"), "200");
    // The rest lasts three minutes and a little of it has already run, so only the start of the
    // label is compared.
    EXPECT_THAT(Words("free_coins/time"), testing::StartsWith("02:5"));

    // After 170 seconds some of the 180 remain and the press opens nothing; the next ten seconds
    // complete the rest and the offer is back.
    SkipTime(170s);
    Use({"free_coins"});
    EXPECT_EQ(OpenWindowNames().back(), "shop_window");
    SkipTime(10s);
    Use({"free_coins"});
    EXPECT_FALSE(Shows("free_coins/time"));
    EXPECT_EQ(OpenWindowNames().back(), "two_button_window");

    // One press of the back key must close exactly one window. The assertion also ends the loop if
    // a press closes none, which would otherwise repeat for ever.
    while (!OpenWindowNames().empty()) {
        const std::size_t open = OpenWindowNames().size();
        Back();
        Settle();
        ASSERT_EQ(OpenWindowNames().size(), open - 1);
    }
    EXPECT_EQ(Match().m_TouchState, TouchState::Switching);
}

TEST_F(ShopTest, HotTimeShowsAndPaysTheSaleAmounts) {
    // At 12:58 the sale is on and the pack pays 6,500 in place of 5,000; at 13:00 it is over. The
    // shop is closed in between and opened anew for the second look.
    SkipToTimeOfDay(12h + 58min);
    Use({"coins"});
    EXPECT_EQ(Words("pack_2/gold"), "x<s>5,000</s>\n6,500");
    EXPECT_TRUE(Shows("pack_2/sale"));
    EXPECT_FALSE(Shows("pack_2/most_popular"));
    Use({"pack_2/buy", "purchase_confirm"});
    EXPECT_EQ(Words("purse/amount"), "6,500");
    EXPECT_EQ(Words("coins/amount"), "6,500");
    // Two bombs from the start plus ten from the pack.
    EXPECT_EQ(Words("owned_bombs/amount"), "12");

    Windows().CloseAll();
    SkipToTimeOfDay(13h);
    Use({"coins"});
    EXPECT_EQ(Words("pack_2/gold"), "x5,000");
    EXPECT_FALSE(Shows("pack_2/sale"));
    EXPECT_TRUE(Shows("pack_2/most_popular"));
}

TEST_F(ShopTest, TheShopKeepsItsPlaceAndPriceAndCountsEachCreditToTheTotal) {
    // The featured row is priced by the store table, in every language.
    TableDataManager& tables = *TableDataManager::Instance();
    Use({"coins"});
    EXPECT_EQ(Words("featured/free_coins/label"), tables.m_ShopList[0].price);
    tables.SetCurrentLanguage(Language::KO);
    // Setting the language does not by itself tell the labels on screen; raising the event does.
    // Without it the next check would pass merely because nothing had been refreshed.
    TextLocalization::ChangeCall->Raise();
    EXPECT_EQ(Words("featured/free_coins/label"), tables.m_ShopList[0].price);

    // Opening again finds the list where the player left it.
    auto& shelves = Ui("shop_window/shelves").Require<ScrollView>();
    shelves.SetOffset(shelves.MaxOffset());
    // If the list fitted its view, the largest offset would be 0 and the comparison after
    // reopening would prove nothing.
    ASSERT_GT(shelves.Offset(), 0);
    Back();
    Settle();
    Use({"coins"});
    EXPECT_EQ(shelves.Offset(), shelves.MaxOffset());

    // A credit while another is being counted rolls the same figure on, and both end on the true total.
    auto& shop = *Windows().GetWindow<ShopWindow>(WindowIds::shop_window);
    shop.GoldSetting(1000);
    Step(2);
    shop.GoldSetting(1000);
    // The list begins with the figure before the first step, so fewer than five entries means that
    // 2,000 was reached within three more frames. The bound of 20 ends the loop if the total never
    // appears.
    std::vector<std::string> shown{Words("purse/amount")};
    while (shown.back() != "2,000" && shown.size() < 20) {
        Step();
        shown.push_back(Words("purse/amount"));
    }
    EXPECT_LT(shown.size(), 5u) << "a count of 1,000 alone takes five frames";
    // Further frames show that no leftover of the first count moves the figure off the total.
    Step(3);
    EXPECT_EQ(Words("purse/amount"), "2,000");
    EXPECT_EQ(Wealth().GetCoin(), 2000);
}

TEST_F(ShopTest, BuyingTheAdsAwayRemovesBothOffers) {
    Use({"coins", "ad_free/buy", "purchase_confirm"});
    EXPECT_TRUE(Saved().IsAdFree());
    EXPECT_FALSE(Shows("shelves/ad_free"));
    EXPECT_FALSE(Shows("currency_bar/remove_ads"));
}

TEST_F(ShopTest, RowsThatTheTableLacksAreNotOffered) {
    TableDataManager::Instance()->m_ShopList.resize(3);
    Use({"coins"});
    // Active children are counted, so a row that exists but is hidden does not count as offered.
    EXPECT_EQ(std::ranges::count_if(Ui("shelves/content").Children(), &Node::IsActive), 3);
    EXPECT_FALSE(Shows("shelves/ad_free"));
}

TEST_F(ShopTest, AGiftIgnoresTheBackKeyAndPaysOnceHoweverOftenItIsCollected) {
    OfferGift(Gift::Item2);
    Back();
    Use({"open"});
    // The point is taken once, while the button can be pressed. The second click then lands on the
    // same spot even if the button no longer accepts presses.
    const Vec2 collect = PressPointOf("collect");
    Click(collect);
    Click(collect);
    Settle();
    EXPECT_EQ(Wealth().GetCoin(), 150);
    EXPECT_THAT(Boosters(), ElementsAre(2, 3, 2));
    EXPECT_THAT(told, ElementsAre(150, 1, 0));
}

TEST_F(ShopTest, OnlyAnAdvertisementWatchedToItsEndDoublesAGift) {
    OfferGift(Gift::Item2);
    Use({"open", "watch", "ad_close"});
    // Closing the advertisement early leaves the amount at 150 but does not use up the offer, so
    // it can be watched again below.
    EXPECT_EQ(Words("slot_1/count"), "x150");
    Wait(3);
    Use({"watch"});
    WatchAdvertisement();
    EXPECT_EQ(Words("slot_1/count"), "x300");
    EXPECT_THAT(PressableButtons(), Not(Contains("watch")));
    Use({"collect"});
    EXPECT_EQ(Wealth().GetCoin(), 300);
    // Doubling covers both parts of the gift: 150 gold becomes 300, and one item becomes two,
    // taking the middle booster from 2 to 4.
    EXPECT_THAT(Boosters(), ElementsAre(2, 4, 2));
    EXPECT_THAT(told, ElementsAre(300, 2, 0));
}

TEST_F(ShopTest, AnExtraItemTakesThePlaceOfTheDoubling) {
    OfferGift(Gift::None).SetAdItem(Gift::Item3, 5);
    Use({"open", "collect"});
    EXPECT_THAT(Boosters(), ElementsAre(2, 2, 2));

    OfferGift(Gift::None).SetAdItem(Gift::Item3, 5);
    Use({"open", "watch"});
    WatchAdvertisement();
    Use({"collect"});
    EXPECT_EQ(Wealth().GetCoin(), 300);
    EXPECT_THAT(Boosters(), ElementsAre(2, 2, 7));
    // The callback is told of the offered five in both rounds, whereas the booster count rises
    // just in the round whose advertisement was watched. The gold stays at 150 a gift, as the
    // extra item replaces the doubling.
    EXPECT_THAT(told, ElementsAre(150, 0, 5, 150, 0, 5));
}

TEST_F(ShopTest, ThePiggyBankSellsOnlyWhenFull) {
    Wealth().AddReservesCoin(2900);
    EXPECT_EQ(Words("currency_bar/piggy_bank/amount"), "2,900/3,000");
    Use({"piggy_bank"});
    EXPECT_THAT(PressableButtons(), ElementsAre("close"));
    Use({"close"});

    // The last 100 fill the bank to 3,000. Buying then moves the whole amount to the purse and
    // leaves the bank at 0.
    Wealth().AddReservesCoin(100);
    Use({"piggy_bank"});
    EXPECT_EQ(Words("gauge/amount"), "3,000");
    Use({"buy", "purchase_confirm"});
    EXPECT_EQ(Wealth().GetCoin(), 3000);
    EXPECT_EQ(Wealth().GetReservesCoin(), 0);
}

TEST_F(ShopTest, TheDailyGiftPaysItsRowAndAnEmptyTableRecordsNothing) {
    // The coins and lightning expected are running totals, so the order of the cases matters. In a
    // row, 0 as the second number pays the third as coins, while 1 picks an item by the third, 2
    // being lightning. The numbers 7 and -1 match no item: the closed box is shown and nothing is
    // paid.
    const struct {
        std::vector<DailyReward> table;
        std::string label, picture;
        int coins, lightning;
    } cases[] = {{{}, "", "gift_box_closed", 0, 2},
                 {{{0, 1, 7}}, "", "gift_box_closed", 0, 2},
                 {{{0, 1, 2}}, "Lightning x1", "tool_03", 0, 3},
                 {{{0, 0, 1200}}, "1200", "gold_02", 1200, 3},
                 {{{0, 1, -1}}, "", "gift_box_closed", 1200, 3}};
    for (const auto& [table, label, picture, coins, lightning] : cases) {
        // A day has to pass before each case, or the gift taken in the case before would still
        // count.
        SkipTime(24h);
        TableDataManager::Instance()->m_DailyReward = table;
        Windows().Open(WindowIds::daily_reward_window);
        EXPECT_EQ(Words("daily_reward_window/message"), label);
        EXPECT_EQ(Ui("daily_reward_window/picture").Require<Image>().sprite->name, picture) << label;
        EXPECT_EQ(Wealth().GetCoin(), coins);
        EXPECT_THAT(Boosters(), ElementsAre(2, 2, lightning));
        // A row that pays nothing still uses up the day's gift; with an empty table the gift stays
        // available.
        EXPECT_EQ(TimeManager::Instance()->IsDailyReward(), table.empty());
    }
}

}  // namespace
}  // namespace game
