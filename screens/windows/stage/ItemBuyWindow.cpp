/*
 * Offers a pack of one booster for coins. SetItem has to come before a purchase, since it picks
 * the booster and looks up the price that itembuy charges. While the window is up the board takes
 * no input, and it stays blocked if the shop takes over.
 */
#include "screens/windows/stage/ItemBuyWindow.h"

#include <fmt/format.h>

#include "core/PlayerAssetManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ui/Text.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/stage/StageFlow.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {

REGISTER_COMPONENT(ItemBuyWindow);

void ItemBuyWindow::OnCreate() {
    m_titleTxt = &Label("title");
    m_buyLabel = &Label("buy/label");
    m_itemPriceLabel = &Label("price/amount");
    itemeffectlist = node().Child("packs").Children();
    Bind("buy", &ItemBuyWindow::itembuy);
    Bind("close", &ItemBuyWindow::BackButtonClick);
}

void ItemBuyWindow::OnEnable() {
    BackBaseWindow::OnEnable();
    BlockBoard(true);
}

void ItemBuyWindow::OnDisable() {
    BackBaseWindow::OnDisable();
    // The shop lies over the same board, so the block is lifted here only when the shop is not
    // open.
    if (!IsSceneEnding() && !WindowManager::Instance()->IsActive(WindowIds::shop_window)) BlockBoard(false);
}

void ItemBuyWindow::SetItem(int itemkind) {
    constexpr int kTitleText = 185, kBuyText = 186;
    constexpr int kFirstPriceRow = 4;
    m_itemkind = itemkind;
    // Prices of boosters start at row 4, so kind 2 is priced by row 6. A missing row leaves the
    // price empty, which shows as "-" and makes itembuy close without selling.
    m_itemPrice = PriceInRow(kFirstPriceRow + itemkind);

    for (int kind = 0; kind < std::ssize(itemeffectlist); ++kind) itemeffectlist[kind]->SetActive(kind == itemkind);
    m_titleTxt->SetText(Localized(kTitleText));
    m_buyLabel->SetText(Localized(kBuyText));
    m_itemPriceLabel->SetText(m_itemPrice ? std::to_string(*m_itemPrice) : "-");
}

void ItemBuyWindow::itembuy() {
    constexpr int kPackSize = 4;
    PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    Close();
    if (!m_itemPrice) return;
    // Too few coins lead to the shop, and nothing is charged or handed out.
    if (!assets.IsCoin(*m_itemPrice)) {
        WindowManager::Instance()->Open(WindowIds::shop_window);
    } else {
        SoundManager::Instance()->PlayEffect("buy");
        assets.SubCoin(*m_itemPrice, false);  // One save covers both sides of the bargain.
        assets.AddItem(m_itemkind, kPackSize);
        AnalyticsManager::Instance()->LogEvent_UseGold(StageInPlay(), fmt::format("Item_{}", m_itemkind), *m_itemPrice);
    }
    // Bought or not, the button shows the count again, and the way to buy more.
    if (UI_ThreeMatch* display = UI_ThreeMatch::Instance()) display->CashItemUpdate(m_itemkind);
}

void ItemBuyWindow::BackButtonClick() {
    Close();
}

}  // namespace game
