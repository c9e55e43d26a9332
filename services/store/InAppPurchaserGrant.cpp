/*
 * Turns a paid order into goods and tells the store only afterwards. The goods and the order's
 * identifier go through one `SaveTogether` call, whose result decides whether the order is
 * confirmed. `GetProduct` sends a product either to ad removal or to its row in the shop table,
 * which `Credit` pays out. Point packs are also queued, and a routine shows them one window at a
 * time once nothing is in the way.
 */
#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/PlayerAssetManager.h"
#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "engine/storage/Preferences.h"
#include "platform/Store.h"
#include "screens/map/WorldMapUI.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/dialogs/OneButtonWindow.h"
#include "screens/windows/shop/ShopWindow.h"
#include "services/ads/AdManager.h"
#include "services/games/GamesServiceManager.h"
#include "services/store/Catalogue.h"
#include "services/store/InAppPurchaser.h"
#include "services/store/OrderEvents.h"

namespace game {
namespace {

constexpr int kThanksText = 510;
constexpr int kArrivedText = 511;

bool IsOpen(WindowIds id) {
    return WindowManager::Instance() && WindowManager::Instance()->IsActive(id);
}

// Null while the shop is closed, so callers can use the result to choose between the window and
// the assets.
ShopWindow* OpenShop() {
    return IsOpen(WindowIds::shop_window) ? WindowManager::Instance()->GetWindow<ShopWindow>(WindowIds::shop_window)
                                          : nullptr;
}

GameData* SavedGame() {
    GameManager* manager = GameManager::Instance();
    return manager && manager->m_GameData ? &*manager->m_GameData : nullptr;
}

// During hot time a sale amount above zero replaces the plain one: gold 100 with salegold 150
// credits 150, but with salegold 0 still 100.
void Credit(const ShopList& row) {
    const bool isHotTime = TimeManager::Instance()->IsHotTime();
    const auto amount = [isHotTime](int plain, int sale) { return isHotTime && sale > 0 ? sale : plain; };
    PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    ShopWindow* shop = OpenShop();

    // An open shop takes the coins itself through `GoldSetting`; calling `AddCoin` as well would
    // send the same amount twice.
    if (const int coins = amount(row.gold, row.salegold); coins > 0)
        shop ? shop->GoldSetting(coins) : assets.AddCoin(coins);
    const int boosters[] = {amount(row.item1, row.saleitem1), amount(row.item2, row.saleitem2),
                            amount(row.item3, row.saleitem3)};
    // Slots count from zero, so `item1` goes to slot 0 and `item3` to slot 2.
    for (int slot = 0; slot < std::ssize(boosters); ++slot) {
        if (boosters[slot] > 0) assets.AddItem(slot, boosters[slot]);
    }
    if (shop) shop->UpdateItemCount();
}

std::vector<OneButtonWindow::SetInfo> ContentsOf(const ShopList& row) {
    std::vector<OneButtonWindow::SetInfo> contents{
        {"coin", row.gold}, {"tool_01", row.item1}, {"tool_02", row.item2}, {"tool_03", row.item3}};
    // Drops what the pack does not hold: a row with 500 gold and 3 of `item2` lists just "coin"
    // and "tool_02".
    std::erase_if(contents, [](const auto& entry) { return entry.count <= 0; });
    return contents;
}

// Waits for the ad, the four windows and the tutorial in turn. A manager that does not exist
// counts as free, so the wait cannot hang on it.
Routine Co_ScreenIsFree() {
    static constexpr WindowIds kWindowsInTheWay[] = {WindowIds::pause_window, WindowIds::mission_window,
                                                     WindowIds::one_button_window, WindowIds::two_button_window};
    while (AdManager::Instance() && AdManager::Instance()->IsShowAd()) co_await NextFrame();
    for (const WindowIds window : kWindowsInTheWay) {
        while (IsOpen(window)) co_await NextFrame();
    }
    while (TutorialManager::Instance() && TutorialManager::Instance()->isTutorial) co_await NextFrame();
}

}  // namespace

void InAppPurchaser::GrantAndConfirm(const platform::Order& order) {
    bool isStored = false;
    try {
        // The identifier is recorded after the goods. If `GetProduct` throws, it is not recorded,
        // and the catch below leaves before `Confirm`.
        isStored = Engine::Current().preferences().SaveTogether([&] {
            GetProduct(order.product->id);
            transactionIdOrderList.RecordTransactionIdOrder(order.transactionId);
        });
    } catch (const std::exception& error) {
        return Debug::Log(fmt::format("IAP GetProduct Failed. {}", error.what()));
    }
    // With a full disk the order stays pending. The next start grants it again only if this grant was never stored.
    if (isStored) storeController->Confirm(order);
    Log_Iap_Order_Completed(order);
    PopNoti();
    // The order has been dealt with by now, so an error here is logged and undoes nothing.
    try {
        GamesServiceManager::Instance()->OpenSavedGame(
            GamesServiceManager::kSavedGame, GamesServiceManager::SaveGameType::Save, false, true, LoadingType::Circle);
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

void InAppPurchaser::GetProduct(std::string_view productId) {
    const CatalogueEntry* product = FindInCatalogue(productId);
    if (!SavedGame()) throw std::runtime_error("no game is loaded");
    // Ad removal needs no table row, so it leaves before the row is checked.
    if (product && product->kind == ProductKind::free_ads) return SetAdFree();

    const std::vector<ShopList>& table = TableDataManager::Instance()->m_ShopList;
    // Both this check and the one for a loaded game must stay ahead of the first credit, or a
    // throw could leave half a purchase behind.
    if (!product || product->row >= table.size()) {
        throw std::runtime_error(fmt::format("the store table has no row for \"{}\"", productId));
    }
    // The box pays the fixed `RESERVES_COIN_MAX`, and its table row is credited below as well.
    if (product->kind == ProductKind::coin_box) {
        PlayerAssetManager::Instance()->UpdateReservesCoin(0);
        PlayerAssetManager::Instance()->AddCoin(PlayerAssetManager::RESERVES_COIN_MAX);
    }
    if (product->IsPointPack()) m_NotiPromotionsItem.push_back(table[product->row]);
    Credit(table[product->row]);
}

void InAppPurchaser::SetAdFree() {
    GameData* data = SavedGame();
    if (!data) return;
    // `std::exchange` returns the earlier value, so the game is saved only when the flag changes.
    // The screens below are refreshed either way.
    if (!std::exchange(data->gameOption.AdsFree, true)) {
        Debug::Log("IAP AD CHECK");
        data->SaveData();
    }
    if (ShopWindow* shop = OpenShop()) shop->RestoreSetting();
    if (AdManager* ads = AdManager::Instance(); ads && ads->IsInit()) ads->BannerDestory();
    if (WorldMapUI* bar = WorldMapUI::Instance()) bar->UpdateAdRemoveBtn();
}

// Stopping first keeps a single routine on the queue. The queue is a member, so rows still waiting
// survive the restart.
void InAppPurchaser::PopNoti() {
    StopNoti();
    m_popNoti = StartRoutine(co_PopNoti());
}

Routine InAppPurchaser::co_PopNoti() {
    while (!m_NotiPromotionsItem.empty()) {
        co_await NextFrame();
        co_await Co_ScreenIsFree();
        if (m_NotiPromotionsItem.empty()) break;  // `Init` has emptied it meanwhile.
        // The row is copied and removed before it is shown. A restart by `PopNoti` while the
        // window is open therefore does not announce it again.
        const ShopList row = m_NotiPromotionsItem.front();
        m_NotiPromotionsItem.pop_front();
        Announce(row);
        while (IsOpen(WindowIds::one_button_window)) co_await NextFrame();
    }
}

void InAppPurchaser::Announce(const ShopList& row) {
    WindowManager* windows = WindowManager::Instance();
    auto* window = windows ? windows->Open<OneButtonWindow>(WindowIds::one_button_window) : nullptr;
    if (!window) return;
    const TableDataManager& texts = *TableDataManager::Instance();
    const std::string notice = fmt::format("[{}]\n{}", texts.GetLocalizeText(PointPackNameText(row.productkind)),
                                           texts.GetLocalizeText(kArrivedText));
    window->SetUI(texts.GetLocalizeText(kThanksText), notice, ContentsOf(row), nullptr);
}

}  // namespace game
