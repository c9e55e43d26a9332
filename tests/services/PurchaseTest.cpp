/*
 * Buys products from the local store and checks what is granted, what is reported and which orders
 * stay pending. An order is paid, granted, stored and then confirmed, and most tests break that
 * chain at one point and restart to see that the goods arrive once. Buy() goes through the store's
 * sheet, Wealth() reads the goods in memory and PendingOrders() counts the orders the store still
 * holds. The last tests watch the files themselves, counting writes and starting the game from
 * each state a purchase leaves on disk.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include "core/time/TimeManager.h"
#include "engine/resources/Files.h"
#include "services/ads/AdManager.h"
#include "services/store/Catalogue.h"
#include "services/store/InAppPurchaser.h"
#include "tests/services/ServicesTest.h"

namespace game {
namespace {

// Looks the instance up on each call, so that no test keeps a reference across a restart.
InAppPurchaser& Purchaser() {
    return *InAppPurchaser::Instance();
}

/// Coins, hammers, bombs and lightnings.
std::array<int, 4> Wealth() {
    const GameAsset& asset = GameManager::Instance()->m_GameData->gameAsset;
    return {asset.MyGold, asset.MyItemCnt[0], asset.MyItemCnt[1], asset.MyItemCnt[2]};
}

class PurchaseTest : public ServicesTest {
protected:
    // Works only where the sheet appears. Tests that make the purchase fail or wait call
    // BuyProduct themselves.
    void Buy(ProductKind kind) {
        Purchaser().BuyProduct(kind);
        Choose("purchase_confirm");
    }

    std::size_t PendingOrders() { return Local().store.StoredOrders().pending.size(); }
    // Returns the live table, so a test can rewrite or remove rows that the purchaser will use.
    static std::vector<ShopList>& Table() { return TableDataManager::Instance()->m_ShopList; }
};

TEST_F(PurchaseTest, EveryProductHasItsOwnRowsPriceOnceTheStoreHasAnswered) {
    // The connection is held back before the game starts, so the purchaser is first seen without
    // an answer from the store. Until then a price reads "null" and buying does nothing.
    Set(Call::StoreConnect, Outcome::Defer);
    GoToMap();
    EXPECT_EQ(Purchaser().LocalePrice(ProductKind::gold_1), "null");
    Purchaser().BuyProduct(ProductKind::gold_1);
    EXPECT_FALSE(Purchaser().IsBuyProcessing());

    Local().switchboard.Resume();
    Wait(0.5f);
    ASSERT_EQ(Catalogue().size(), 17);
    for (const CatalogueEntry& product : Catalogue()) {
        const auto row = std::ranges::find(Table(), static_cast<int>(product.kind), &ShopList::productkind);
        EXPECT_EQ(row->index, product.row) << product.id;
        EXPECT_EQ(Purchaser().LocalePrice(product.kind), row->price) << product.id;
        // Opening and cancelling the sheet for each product shows that it can be bought and that
        // the store is free again afterwards.
        Purchaser().BuyProduct(product.kind);
        Choose("purchase_cancel");
    }
    EXPECT_EQ(Purchaser().LocalePrice(static_cast<ProductKind>(10)), "null");

    // The store's sheet names a pack of coins by its number of coins.
    Purchaser().BuyProduct(ProductKind::gold_6);
    Step(2);
    ASSERT_NE(OnOverlay("sheets"), nullptr);
    EXPECT_THAT(WordsOn(*OnOverlay("sheets")), Contains("70,000 " + TextNumber(250)));
    Choose("purchase_cancel");
}

TEST_F(PurchaseTest, APackIsGrantedEachTimeItIsBoughtAndIsRicherInHotTime) {
    GoToMap();
    // The counts of items start at 2, so the first purchase gives 2 + 1 hammers, 2 + 2 bombs and 2
    // + 0 lightnings. In hot time the sale amounts replace the usual ones where they are set:
    // bombs gain 5 and not 2 or 7, lightnings gain 7, and hammers still gain 1.
    Table()[8] = {.price = "$1.99", .gold = 100, .item1 = 1, .item2 = 2, .saleitem2 = 5, .saleitem3 = 7};
    Buy(ProductKind::pack_1);
    EXPECT_THAT(Wealth(), ElementsAre(100, 3, 4, 2));
    EXPECT_EQ(PendingOrders(), 0);
    EXPECT_THAT(OpenWindowNames(), IsEmpty()) << "the cloud write is silent";

    Json order = Events("OrderCompleted").at(0)["attributes"];
    // The identifier differs from order to order, so it is replaced before the whole event is
    // compared.
    order["transactionID"] = "id";
    // The price is a float on both sides, because 1.99 as a double would not compare equal.
    const float price = 1.99f;
    EXPECT_EQ(order, (Json{{"action", "IAP"},
                           {"label", "product_pack_1"},
                           {"value", price},
                           {"transactionID", "id"},
                           {"currency", "USD"},
                           {"inAppPurchased", true},
                           {"products", Json::array({{{"productID", "pack_1"},
                                                      {"name", TextNumber(553)},
                                                      {"price", price},
                                                      {"currency", "USD"},
                                                      {"quantity", 1}}})}}));

    environment().start += std::chrono::hours(2);
    ASSERT_TRUE(TimeManager::Instance()->IsHotTime());
    Buy(ProductKind::pack_1);
    EXPECT_THAT(Wealth(), ElementsAre(200, 4, 9, 9));
}

TEST_F(PurchaseTest, ThePiggyBankPaysOnceHoweverOftenItsOrderIsDelivered) {
    GoToMap();
    Saved().gameAsset.MyGold = 100;
    Saved().gameAsset.MyReservesGold = 3000;
    // The order is granted but its confirmation fails, so the store keeps it and delivers it again
    // at the next start.
    Set(Call::Confirm, Outcome::Fail);
    Buy(ProductKind::coin_box);
    EXPECT_EQ(Saved().gameAsset.MyReservesGold, 0);
    EXPECT_EQ(Saved().gameAsset.MyGold, 3100);
    ASSERT_EQ(PendingOrders(), 1);

    Restart();
    GoToMap();
    // The second delivery adds nothing to 100 + 3000, but this time the order is confirmed.
    EXPECT_EQ(Saved().gameAsset.MyGold, 3100);
    EXPECT_EQ(PendingOrders(), 0);
}

TEST_F(PurchaseTest, APurchaseThatComesToNothingGrantsNothingAndFreesTheStore) {
    GoToMap();
    for (const Outcome outcome : {Outcome::Fail, Outcome::Cancel, Outcome::Throw, Outcome::Normal}) {
        Set(Call::Purchase, outcome);
        Purchaser().BuyProduct(ProductKind::gold_1);
        Wait(0.5f);
        // A normal outcome leaves the sheet open. A second purchase is then ignored, and going
        // back cancels the first.
        if (outcome == Outcome::Normal) {
            EXPECT_TRUE(WindowManager::Instance()->setNotAd);
            Purchaser().BuyProduct(ProductKind::gold_2);
            Back();
            Wait(0.5f);
        }
        // Both flags must fall after every outcome, or the player could not buy again.
        EXPECT_FALSE(Purchaser().IsBuyProcessing() || WindowManager::Instance()->setNotAd);
        EXPECT_THAT(OpenWindowNames(), IsEmpty());
    }
    EXPECT_EQ(Saved().gameAsset.MyGold, 0);
    std::vector<std::string> reasons;
    for (const Json& event : Events("OrderCanceled")) reasons.push_back(event["custom"]["purchaseFailureReason"]);
    // Four rounds leave only three cancelled orders, so not every outcome is reported as one.
    EXPECT_THAT(reasons, ElementsAre("PaymentDeclined", "UserCancelled", "UserCancelled"));

    Purchaser().BuyProduct(ProductKind::gold_1);
    // Losing the store in the middle of a purchase must release the same two flags.
    Local().store.disconnected.Raise("gone");
    EXPECT_FALSE(Purchaser().IsBuyProcessing() || WindowManager::Instance()->setNotAd);
}

TEST_F(PurchaseTest, ADeferredPurchaseIsGrantedWhenItIsApproved) {
    GoToMap();
    Set(Call::Purchase, Outcome::Defer);
    Purchaser().BuyProduct(ProductKind::gold_1);
    Wait(0.5f);
    // The purchaser is already free while the approval is awaited, and the coins come only when
    // the store delivers the order.
    EXPECT_FALSE(Purchaser().IsBuyProcessing());
    EXPECT_EQ(Saved().gameAsset.MyGold, 0);
    Local().switchboard.Resume();
    Wait(0.5f);
    EXPECT_EQ(Saved().gameAsset.MyGold, Table()[1].gold);
}

TEST_F(PurchaseTest, AnOrderWithoutItsRowIsLeftUnconfirmedUntilItCanBeGranted) {
    GoToMap();
    Saved().gameAsset.MyReservesGold = 3000;
    Purchaser().BuyProduct(ProductKind::coin_box);
    Settle();
    // The row goes while the sheet is open, so the order can still be paid but not granted. The
    // piggy bank has to stay full until it can.
    Table().resize(11);
    Choose("purchase_confirm");
    EXPECT_EQ(Saved().gameAsset.MyReservesGold, 3000);
    EXPECT_EQ(Saved().gameAsset.MyGold, 0);
    EXPECT_FALSE(Purchaser().IsBuyProcessing());

    Restart();
    GoToMap();
    // The restart brings the table back, and the order that was left pending now empties the piggy
    // bank.
    EXPECT_EQ(Saved().gameAsset.MyGold, 3000);
    EXPECT_EQ(PendingOrders(), 0);
}

TEST_F(PurchaseTest, AFailureAfterCreditingDoesNotUndoTheGrant) {
    GoToMap();
    // Both the cloud write and the tracking throw. The coins must stay and the order must still be
    // confirmed.
    Set(Call::OpenSavedGame, Outcome::Throw);
    Set(Call::Track, Outcome::Throw);
    Buy(ProductKind::gold_1);
    EXPECT_EQ(Saved().gameAsset.MyGold, Table()[1].gold);
    EXPECT_EQ(PendingOrders(), 0);
    Settle();
}

TEST_F(PurchaseTest, AnOrderIsNotConfirmedWhileItsGoodsCannotBeStored) {
    GoToMap();
    const std::filesystem::path file = folder.Path() / "preferences.json";
    std::filesystem::remove(file);
    // A directory that is not empty cannot be replaced by a file of the same name, so storing the
    // game fails and the order has to stay pending.
    std::filesystem::create_directories(file / "in the way");
    Buy(ProductKind::gold_1);
    EXPECT_EQ(PendingOrders(), 1);
}

TEST_F(PurchaseTest, FreedomFromAdvertisingTakesTheBannersAwayAndSurvivesAReinstallation) {
    GoToMap();
    ASSERT_TRUE(AdManager::Instance()->Banner_Bottom_Show());
    Set(Call::CommitSavedGame, Outcome::Fail);  // Or the cloud would bring it back as well.
    Buy(ProductKind::free_ads);
    EXPECT_TRUE(Saved().IsAdFree());
    EXPECT_EQ(OnOverlay("banners")->ChildCount(), 0);

    // The preferences are gone and the cloud has no copy of the purchase, so the freedom can only
    // come back from the store's own record.
    engine().preferences().DeleteAll();
    Restart(/*killed=*/true);
    GoToMap();
    EXPECT_TRUE(Saved().IsAdFree());
}

TEST_F(PurchaseTest, PointPacksAreAnnouncedOneByOneWhenTheScreenIsFree) {
    GoToMap();
    WindowManager& windows = *WindowManager::Instance();
    // An open window holds the announcements back, although both packs have already been bought.
    windows.Open(WindowIds::two_button_window);
    Buy(ProductKind::pack_point1);
    Buy(ProductKind::pack_point2);
    EXPECT_THAT(OpenWindowNames(), ElementsAre("two_button_window"));

    // Closing one announcement makes room for the next, even when its OK was not pressed.
    for (const int name : {520, 521}) {
        windows.CloseAll();  // Without its OK.
        Wait(0.5f);
        EXPECT_THAT(WordsOn(WindowIds::one_button_window), Contains("[" + TextNumber(name) + "]\n" + TextNumber(511)));
    }
    Choose("ok");
    EXPECT_THAT(OpenWindowNames(), IsEmpty());
}

TEST_F(PurchaseTest, TheLatestThirtyTransactionsAreRemembered) {
    // A list cut off in the middle is not valid JSON. Loading must drop the key and leave an empty
    // list to go on with.
    engine().preferences().SetString("IAP_TransactionIdOrderList", "[\"cut sho");
    TransactionList list;
    list.LoadTransactionList();
    EXPECT_FALSE(engine().preferences().HasKey("IAP_TransactionIdOrderList"));

    // These are 31 identifiers, so "0" falls out and "1" to "30" remain. The empty one must not be
    // recorded, or it would push "1" out too.
    for (int id = 0; id <= 30; ++id) list.RecordTransactionIdOrder(std::to_string(id));
    list.RecordTransactionIdOrder("");
    // A second list reads what the first one stored, not what it holds in memory.
    TransactionList reloaded;
    reloaded.LoadTransactionList();
    EXPECT_FALSE(reloaded.IsTransactionIdOrder("0") || reloaded.IsTransactionIdOrder(""));
    EXPECT_TRUE(reloaded.IsTransactionIdOrder("1") && reloaded.IsTransactionIdOrder("30"));
}

TEST_F(PurchaseTest, AStoreWhoseCounterWasEditedToTheLargestIntStillSellsAndNamesEachOrderApart) {
    // Written before the game goes to the map, so that the store starts from the largest int,
    // which cannot be counted up by one.
    ReplaceFile(folder.Path() / "services.json", R"({"store.counter": 2147483647})");
    GoToMap();
    Buy(ProductKind::gold_1);
    const int once = Wealth()[0];
    Buy(ProductKind::gold_1);
    // Without this check two purchases that granted nothing would pass, since 0 is twice 0.
    EXPECT_GT(once, 0);
    EXPECT_EQ(Wealth()[0], 2 * once);
    const std::vector<Json> orders = Events("OrderCompleted");
    ASSERT_EQ(orders.size(), 2);
    EXPECT_NE(orders[0]["attributes"]["transactionID"], orders[1]["attributes"]["transactionID"]);
}

TEST_F(PurchaseTest, AllThatAnOrderGrantsReachesTheDiskInOneWrite) {
    GoToMap();
    WindowManager::Instance()->Open(WindowIds::shop_window);  // Its counting of coins must not put the credit off.
    // Reading does not block, so a purchase that moved no file gives a negative length and an
    // empty list instead of a hang. The watch begins after the shop has opened, which keeps
    // earlier writes out of the count.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(inotify_add_watch(watch, folder.Path().c_str(), IN_MOVE), 0);
    Buy(ProductKind::pack_1);

    // The buffer is aligned for inotify_event because its bytes are read through a pointer of that
    // type.
    alignas(inotify_event) char news[4096];
    const ssize_t length = read(watch, news, sizeof news);
    close(watch);
    std::vector<std::string> moved;
    for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(news + at);
        moved.emplace_back(event->name);
        // An event is followed by its name, whose padded length is in len, so both are needed to
        // find the next one.
        at += static_cast<ssize_t>(sizeof *event + event->len);
    }
    // A file replaced by renaming shows up under its final name, so one such name means one write.
    EXPECT_EQ(std::ranges::count(moved, "preferences.json"), 1);
    EXPECT_EQ(GameData::LoadData()->gameAsset.MyGold, Table()[8].gold);
}

// A kill leaves the files as they are at that moment, so each state that they pass through is started from.
TEST(PurchaseKillTest, WhereverTheGameIsKilledAPaidOrderIsGrantedExactlyOnce) {
    using Files = std::map<std::string, std::string>;
    const test::CapturedLog log;
    std::vector<Files> states;
    std::array<int, 4> granted{};
    {
        // Declared before the player, so the game is shut down before its folder goes away.
        const test::TempFolder folder;
        Driver player({.dataDir = folder.Path()});
        player.OpenMap();
        const std::array<int, 4> before = Wealth();
        Purchaser().BuyProduct(ProductKind::pack_1);
        player.Settle();
        // Looks at both files after each frame and keeps them only if they differ from the last
        // state, so the list follows the order on its way through the disk.
        player.afterFrame = [&] {
            Files files;
            for (const char* name : {"preferences.json", "services.json"}) files[name] = ReadFile(folder.Path() / name);
            if (states.empty() || states.back() != files) states.push_back(files);
        };
        player.Press("purchase_confirm");
        player.Wait(1);
        granted = Wealth();
        // If the purchase had granted nothing, the comparisons below would prove nothing.
        ASSERT_NE(granted, before);
    }
    ASSERT_GE(states.size(), 3) << "paid, granted and confirmed";

    for (const Files& files : states) {
        const test::TempFolder folder;
        // Each state gets a folder of its own, filled before the game starts. Whether the goods
        // were already stored or the order was still pending, the result must be the same wealth
        // and no order left.
        for (const auto& [name, bytes] : files) ReplaceFile(folder.Path() / name, bytes);
        Driver player({.dataDir = folder.Path()});
        player.OpenMap();
        // The distance from the first element gives the number of the state that failed.
        EXPECT_EQ(Wealth(), granted) << "state " << &files - states.data();
        EXPECT_THAT(player.game().services().store.StoredOrders().pending, IsEmpty());
    }
}

}  // namespace
}  // namespace game
