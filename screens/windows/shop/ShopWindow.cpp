/*
 * Fills the shop's shelves from the store table, shows what the player owns, and gives coins for a
 * watched advertisement. OnCreate gathers the nodes that the later steps use; OnInit then lays out
 * the rows and shows the counts. Coins come in through GoldSetting, which credits them before any
 * display is refreshed. While the window is enabled, a routine keeps the free-coins button in step
 * with its cool time on every frame.
 */
#include "screens/windows/shop/ShopWindow.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/PlayerAssetManager.h"
#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "screens/map/WorldMapUI.h"
#include "screens/widgets/buttons/ButtonControl.h"
#include "screens/widgets/text/CoinCounter.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/dialogs/TwoButtonWindow.h"
#include "screens/windows/shop/Goods.h"
#include "screens/windows/shop/Restore.h"
#include "screens/windows/shop/ShopItem.h"
#include "screens/windows/stage/GameContinueWindow.h"
#include "screens/windows/stage/StageAds.h"
#include "services/WhileAlive.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {
namespace {

// These values are compared with the table's saletype column, so their order is part of the data
// format and a new type belongs at the end.
enum SaleType { kCoins, kBundle, kFeatured, kRemoveAds };

// The result follows the order of `types` first and the table's order within each type: for
// {kBundle, kCoins} every bundle precedes every coin row, although kCoins has the lower value.
std::vector<ShopList> RowsOf(std::initializer_list<SaleType> types) {
    std::vector<ShopList> rows;
    for (const SaleType type : types) {
        std::ranges::copy_if(TableDataManager::Instance()->m_ShopList, std::back_inserter(rows),
                             [type](const ShopList& row) { return row.saletype == type; });
    }
    return rows;
}

/// Places for which the table has no row are hidden.
void FillPlaces(std::span<Node* const> places, const std::vector<ShopList>& rows) {
    // Rows beyond the last place are dropped: with four places, six rows show the first four, and
    // two rows leave the last two places hidden.
    for (std::size_t i = 0; i < places.size(); ++i) {
        places[i]->SetActive(i < rows.size());
        if (i < rows.size()) places[i]->Require<ShopItem>().Init(rows[i]);
    }
}

bool IsIn(GAMESTATE state) {
    return GameManager::Instance()->GetGameState() == state;
}

}  // namespace

REGISTER_COMPONENT(ShopWindow);

void ShopWindow::OnInit() {
    AnalyticsManager::Instance()->LogEvent_AdLocation(0, "Shop_Validate");
    GridSetting();
    m_nowGold->ShowTotal();
    ShowItemCounts(false);
}

void ShopWindow::GoldSetting(int rewardmoney) {
    PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    // The balance is read before and after AddCoin, so the display counts up by what the purse
    // really gained and not by the amount asked for.
    const int before = assets.GetCoin();
    assets.AddCoin(rewardmoney);
    if (IsIn(GAMESTATE::WorldMap)) WorldMapUI::Instance()->UpdateAssets();
    AddMyGold(assets.GetCoin() - before);
    // The shop can be opened from the continue offer, which stays open beneath it and shows its
    // own copy of the purse.
    if (auto* offer = WindowManager::Instance()->GetWindow<GameContinueWindow>(WindowIds::game_continue_window)) {
        offer->nowGoldSetting();
    }
}

void ShopWindow::UpdateItemCount() {
    ShowItemCounts(true);
}

void ShopWindow::RestoreSetting() {
    if (GameManager::Instance()->m_GameData->IsAdFree()) m_content.front()->SetActive(false);
}

void ShopWindow::freecoinclick() {
    constexpr int kTitleText = 288, kQuestionText = 289;
    if (!RequireRewardedAd() || TimeManager::Instance()->IsAdCoinCoolTime()) return;
    if (auto* dialog = WindowManager::Instance()->Open<TwoButtonWindow>(WindowIds::two_button_window)) {
        dialog->SetUIByCoin(kTitleText, kQuestionText, PlayerAssetManager::SHOP_AD_COIN,
                            [this] { StartRoutine(Co_FreeCoinAd()); });
    }
}

void ShopWindow::OnCreate() {
    m_scrollView = &node().Child<ScrollView>("shelves");
    m_content = m_scrollView->Content().Children();
    m_nowGold = &node().Child<CoinCounter>("purse/amount");
    m_itemCountLabels = {&Label("owned_hammers/amount"), &Label("owned_bombs/amount"),
                         &Label("owned_lightning/amount")};
    m_freeCoinTime = &Label("free_coins/time");
    m_freeCoinBtnText = &Label("free_coins/label");
    m_freeCoinBtn = &Bind("free_coins", &ShopWindow::freecoinclick).node().Require<ButtonControl>();
    Bind("close", &ShopWindow::ExitClick);
}

void ShopWindow::OnEnable() {
    BackBaseWindow::OnEnable();
    AdManager::Instance()->Banner_Top_Hide();
    BlockBoard(true);
    StartRoutine(Co_CoolTime());
}

void ShopWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    // Only a running match gets its banner and its board back; elsewhere, or when the scene is
    // ending, there is nothing to restore.
    if (IsSceneEnding() || !IsIn(GAMESTATE::ThreeMatch)) return;
    ShowTopBanner();
    BlockBoard(false);
}

void ShopWindow::GridSetting() {
    const std::vector<ShopList> removeAds = RowsOf({kRemoveAds});
    m_content.front()->SetActive(!removeAds.empty());
    if (!removeAds.empty()) {
        Restore& restore = m_content.front()->Require<Restore>();
        restore.Init(removeAds.front().index);
        restore.PaySetting(removeAds.front().price);
    }
    // Place 0 is the remove-ads row, place 1 the featured one and the rest are ordinary, so the
    // content needs at least two children for these spans to be valid.
    FillPlaces(std::span(m_content).subspan(1, 1), RowsOf({kFeatured}));
    FillPlaces(std::span(m_content).subspan(2), RowsOf({kBundle, kCoins}));
    // This has to come last: the steps above switch the remove-ads row on whenever the table has
    // it, which would undo the hiding for a player who is already free of ads.
    RestoreSetting();
}

void ShopWindow::AddMyGold(int added) {
    m_nowGold->CountUp(added);
}

void ShopWindow::ShowItemCounts(bool pulseChanged) {
    for (int slot = 0; slot < std::ssize(m_itemCounts); ++slot) {
        const int count = PlayerAssetManager::Instance()->GetItemCount(slot);
        m_itemCountLabels[slot]->SetText(std::to_string(count));
        // The exchange stores the new count and yields the old one, so going from 2 to 5 pulses
        // while 5 to 5 does not. It stands left of the && so that the count is stored even when no
        // pulse is wanted, as on opening.
        if (std::exchange(m_itemCounts[slot], count) != count && pulseChanged) Pulse(m_itemCountLabels[slot]->node());
    }
}

Routine ShopWindow::Co_FreeCoinAd() {
    // The advertisement starts two frames after the dialog's answer, not inside its callback.
    co_await NextFrame();
    co_await NextFrame();
    AdManager::Instance()->ShowRewardedVideo("Shop", WhileAlive(this, [this] {
                                                 // The cool time is set before ShowCoolTime reads it,
                                                 // so the button changes over at once and not a frame
                                                 // later.
                                                 TimeManager::Instance()->SetAdCoinCoolTime();
                                                 ShowCoolTime();
                                                 GoldSetting(PlayerAssetManager::SHOP_AD_COIN);
                                             }));
}

Routine ShopWindow::Co_CoolTime() {
    for (;;) {
        ShowCoolTime();
        co_await NextFrame();
    }
}

void ShopWindow::ShowCoolTime() {
    const TimeManager& time = *TimeManager::Instance();
    const bool isResting = time.IsAdCoinCoolTime();
    // The time label's own active state serves as the memory of what was last shown, so the nodes
    // are switched only when the cool time begins or ends.
    if (m_freeCoinTime->node().IsActive() != isResting) {
        m_freeCoinTime->node().SetActive(isResting);
        m_freeCoinBtnText->node().SetActive(!isResting);
        // Despite its name, BtnDisableSet takes true for a button that can be used.
        m_freeCoinBtn->BtnDisableSet(!isResting);
    }
    if (!isResting) return;
    const auto left = std::chrono::floor<std::chrono::seconds>(time.GetAdCoinCoolTime()).count();
    // With 125 seconds left, 125 / 60 % 60 gives 2 and 125 % 60 gives 5, shown as 02:05.
    m_freeCoinTime->SetText(fmt::format("{:02}:{:02}", left / 60 % 60, left % 60));
}

}  // namespace game
