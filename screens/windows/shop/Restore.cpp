/*
 * Ties one shop row to a product of the store table through its index. Init has to come before
 * PaySetting, because both the price and the purchase look the product up by that index at the
 * time of the call.
 */
#include "screens/windows/shop/Restore.h"

#include "core/tables/TableDataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/windows/shop/Goods.h"
#include "services/store/InAppPurchaser.h"

namespace game {

REGISTER_COMPONENT(Restore);

void Restore::PaySetting(std::string_view pay) {
    const std::optional<ProductKind> product = Product();
    pricetxt->SetText(product ? PriceText(*product) : std::string(pay));
}

void Restore::BuyCoinClick() {
    if (const std::optional<ProductKind> product = Product()) InAppPurchaser::Instance()->BuyProduct(*product);
}

void Restore::OnCreate() {
    pricetxt = &node().Child<Text>("buy/label");
    node().Child<Button>("buy").clicked.Subscribe(this, [this] { BuyCoinClick(); });
}

std::optional<ProductKind> Restore::Product() const {
    const std::vector<ShopList>& rows = TableDataManager::Instance()->m_ShopList;
    // No product results from an index still at -1, one past the table's end, or a row of kind 0.
    // The price then falls back to the given text, and a press buys nothing.
    if (itemindex < 0 || itemindex >= std::ssize(rows) || rows[itemindex].productkind == 0) return std::nullopt;
    return ProductKind{rows[itemindex].productkind};
}

}  // namespace game
