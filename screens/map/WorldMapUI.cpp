/*
 * Keeps the bar's numbers, pulsing icons and buttons in step with the player's assets. OnCreate
 * looks up the display nodes and subscribes the click handlers, and UpdateAssets redraws from
 * PlayerAssetManager when called. A star exchange spans several calls: the click draws two
 * boosters and opens the reward window, and the window's callback takes the stars and clears the
 * draw for the next time.
 */
#include "screens/map/WorldMapUI.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/PlayerAssetManager.h"
#include "core/sound/SoundManager.h"
#include "core/tables/TableDataManager.h"
#include "core/util/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/map/BackgroundManager.h"
#include "screens/widgets/loops/ScaleLoop.h"
#include "screens/widgets/text/CoinCounter.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/shop/AdRewardWindow.h"
#include "services/store/InAppPurchaser.h"

namespace game {
namespace {

/// An icon with something to collect changes its picture and pulses.
void ShowCollectable(ScaleLoop& icon, bool collectable, std::string_view ready, std::string_view waiting) {
    // The picture and the pulse share a node, so an icon's ScaleLoop needs an Image beside it.
    icon.node().Require<Image>().SetSprite(collectable ? ready : waiting);
    icon.SetRunning(collectable);
}

}  // namespace

REGISTER_COMPONENT(WorldMapUI);

void WorldMapUI::UpdateAssets() {
    const PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    m_myCoin->ShowTotal();
    // Stars held over the price of one exchange, such as 12/20.
    m_myStar->SetText(fmt::format("{}/{}", assets.GetStarSting(), assets.GetMaxExchangesStar()));
    ShowCollectable(*m_statGiftTween, assets.IsExchangesStar(), "star_chest_open", "star_chest_closed");

    // The capacity is left out once the bank is full: if it were 900, the text would go from
    // 300/900 to 900.
    const bool isFull = assets.IsMaxReservesCoin();
    const std::string capacity = "/" + GroupedNumber(PlayerAssetManager::RESERVES_COIN_MAX);
    m_reservesCoin->SetText(assets.GetReservesCoinSting() + (isFull ? "" : capacity));
    ShowCollectable(*m_reserveGoinTween, isFull, "piggy_bank_full", "piggy_bank_empty");
}

void WorldMapUI::GoldSetting(int rewardmoney) {
    // Kept in any game state but counted up only on the world map. A second call replaces the
    // amount rather than adding to it, and the player's coins are not changed here.
    m_addedCoin = rewardmoney;
    if (GameManager::Instance()->GetGameState() == GAMESTATE::WorldMap) AddMyCoin();
}

void WorldMapUI::ShopEvent(bool bCheck) {
    // The marker's own state tells whether anything changes, so repeated refreshes leave a running
    // pulse alone. Marker and pulse must therefore be switched together.
    if (m_shopEventIcon->IsActive() == bCheck) return;
    m_shopEventIcon->SetActive(bCheck);
    m_shopIconTween->SetRunning(bCheck);
}

void WorldMapUI::SetBackground() {
    if (m_backgroundManager) m_backgroundManager->CheckNoti();
}

void WorldMapUI::UpdateAdRemoveBtn() {
    const GameManager* game = GameManager::Instance();
    // Missing game data counts as not free of advertising, so the button shows.
    m_adRemoveBtn->SetActive(!(game && game->m_GameData && game->m_GameData->IsAdFree()));
}

void WorldMapUI::OnClickCoinPlus() {
    SoundManager::Instance()->PlayEffect("button_click");
    WindowManager::Instance()->Open(WindowIds::shop_window);
}

void WorldMapUI::OnClickExchangesStar() {
    constexpr int kTitleText = 80, kInfoText = 81;
    // CompleteExchange takes the stars without checking them again, so this test has to come
    // first.
    if (!PlayerAssetManager::Instance()->IsExchangesStar()) return;
    // Drawn before the window opens and kept if it is not completed, so that opening it again
    // offers the same pair and not a fresh draw.
    ChooseExchangeItems();
    auto* gift = WindowManager::Instance()->Open<AdRewardWindow>(WindowIds::ad_reward_window);
    if (!gift) return;
    const TableDataManager& tables = *TableDataManager::Instance();
    // The stars are taken only when the window calls back. The callback holds a bare pointer to
    // this component, which must still exist by then.
    gift->SetItem(tables.GetLocalizeText(kTitleText), tables.GetLocalizeText(kInfoText),
                  AdRewardWindow::ItemType{m_exchangesItme0}, AdRewardWindow::ItemType{m_exchangesItme1}, 1, 1,
                  [this](int, int, int) { CompleteExchange(); });
    gift->SetBox("star_chest_closed", "star_chest_open");
}

void WorldMapUI::OnClickAdRmove() {
    InAppPurchaser::Instance()->BuyProduct(ProductKind::free_ads);
}

void WorldMapUI::OnClickReservesCoin() {
    WindowManager::Instance()->Open(WindowIds::reserves_coin_window);
}

void WorldMapUI::OnCreate() {
    // These paths are relative to this node and must match the names in its template.
    m_myCoin = &node().Child<CoinCounter>("coins/amount");
    m_myStar = &node().Child<Text>("star_exchange/amount");
    m_reservesCoin = &node().Child<Text>("piggy_bank/amount");
    m_reserveGoinTween = &node().Child<ScaleLoop>("piggy_bank/icon");
    m_statGiftTween = &node().Child<ScaleLoop>("star_exchange/icon");
    m_shopEventIcon = &node().Child("hot_time");
    // The marker pulses itself: its ScaleLoop sits on the same node that is shown and hidden.
    m_shopIconTween = &m_shopEventIcon->Require<ScaleLoop>();
    m_adRemoveBtn = &node().Child("remove_ads");
    // The search starts at the parent, so the manager need not lie below this node. SetBackground
    // allows for there being none.
    m_backgroundManager = node().Parent()->GetInChildren<BackgroundManager>();

    // Ties a button's click to a method of this component. The coins and the shop button share one
    // handler, as both lead to the shop window.
    const auto bind = [this](std::string_view button, void (WorldMapUI::*operation)()) {
        node().Child<Button>(button).clicked.Subscribe(this, std::bind_front(operation, this));
    };
    bind("coins", &WorldMapUI::OnClickCoinPlus);
    bind("shop", &WorldMapUI::OnClickCoinPlus);
    bind("star_exchange", &WorldMapUI::OnClickExchangesStar);
    bind("piggy_bank", &WorldMapUI::OnClickReservesCoin);
    bind("remove_ads", &WorldMapUI::OnClickAdRmove);
}

void WorldMapUI::AddMyCoin() {
    m_myCoin->CountUp(m_addedCoin);
}

void WorldMapUI::ChooseExchangeItems() {
    const auto draw = [] { return Random::Rules().Range(0, PlayerAssetManager::ITEM_IDX_MAX); };
    // A value already drawn is kept. The second is drawn until it differs from the first: with 2
    // held, draws of 2 and then 4 give the pair 2 and 4. The range must offer at least two values,
    // or the loop would not end.
    if (m_exchangesItme0 < 0) m_exchangesItme0 = draw();
    while (m_exchangesItme1 < 0 || m_exchangesItme1 == m_exchangesItme0) m_exchangesItme1 = draw();
}

void WorldMapUI::CompleteExchange() {
    PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    assets.SubStar(assets.GetMaxExchangesStar(), false);
    assets.AddExchangesStar(1);
    // Negative marks an empty slot, so the next click draws a new pair.
    m_exchangesItme0 = m_exchangesItme1 = -1;
}

}  // namespace game
