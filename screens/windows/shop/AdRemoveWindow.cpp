/*
 * Shows the offer with its current price and hands a purchase to the store service. The window
 * closes without waiting for the result, so nothing here tells whether the purchase went through.
 */
#include "screens/windows/shop/AdRemoveWindow.h"

#include "engine/ui/Text.h"
#include "screens/windows/shop/Goods.h"
#include "services/store/InAppPurchaser.h"

namespace game {

REGISTER_COMPONENT(AdRemoveWindow);

void AdRemoveWindow::OnInit() {
    constexpr int kTitleText = 2, kInfoText = 3;
    m_title->SetText(Localized(kTitleText));
    m_adFreeInfo->SetText(Localized(kInfoText));
    // Asked for anew on each OnInit, as the store's price may have arrived since the last one.
    m_btnLabel->SetText(PriceText(ProductKind::free_ads));
}

void AdRemoveWindow::okbtnclick() {
    InAppPurchaser::Instance()->BuyProduct(ProductKind::free_ads);
    Close();
}

void AdRemoveWindow::OnCreate() {
    m_title = &Label("title");
    m_adFreeInfo = &Label("message");
    m_btnLabel = &Label("buy/label");
    Bind("buy", &AdRemoveWindow::okbtnclick);
    Bind("close", &AdRemoveWindow::EXitClick);
}

}  // namespace game
