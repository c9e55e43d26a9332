/*
 * Shows how full the coin reserve is and sells it only when full. OnInit reads the amount once and
 * derives the texts, the picture, the level and the button's state from it, so a change while the
 * window is open does not show until OnInit runs again.
 */
#include "screens/windows/shop/ReservesCoinWindow.h"

#include "core/PlayerAssetManager.h"
#include "core/util/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/widgets/buttons/ButtonControl.h"
#include "screens/windows/shop/Goods.h"
#include "services/store/InAppPurchaser.h"

namespace game {

REGISTER_COMPONENT(ReservesCoinWindow);

void ReservesCoinWindow::OnInit() {
    constexpr int kFullText = 271, kFillingText = 272;
    constexpr int kCapacity = PlayerAssetManager::RESERVES_COIN_MAX;
    const PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    const bool isFull = assets.IsMaxReservesCoin();

    m_btnLabel->SetText(PriceText(ProductKind::coin_box));
    // A full bank shows the amount alone, any other the amount and the capacity.
    m_CoinLabel->SetText(assets.GetReservesCoinSting() + (isFull ? "" : " / " + GroupedNumber(kCapacity)));
    m_noticLabel->SetText(Localized(isFull ? kFullText : kFillingText));
    m_pig->SetSprite(isFull ? "piggy_bank_full" : "piggy_bank_empty");
    // The cast comes before the division, as whole numbers would give 0 until the bank is full.
    m_level->fillAmount = Clamp01(static_cast<float>(assets.GetReservesCoin()) / kCapacity);
    m_button->interactable = isFull;
    // Despite its name, this is passed true when the button can be used.
    m_button->node().Require<ButtonControl>().BtnDisableSet(isFull);
}

void ReservesCoinWindow::ButtonClick() {
    Close();
    // Tested again at the press, independently of the button's state.
    if (PlayerAssetManager::Instance()->IsMaxReservesCoin())
        InAppPurchaser::Instance()->BuyProduct(ProductKind::coin_box);
}

void ReservesCoinWindow::OnCreate() {
    m_btnLabel = &Label("buy/label");
    m_noticLabel = &Label("message");
    m_CoinLabel = &Label("amount");
    m_pig = &node().Child<Image>("picture");
    m_level = &node().Child<Image>("level");
    m_button = &Bind("buy", &ReservesCoinWindow::ButtonClick);
    Bind("close", &ReservesCoinWindow::BackButtonClick);
}

}  // namespace game
