/*
 * Fills one shop entry from a row of the store table and starts its purchase. Init keeps the row
 * and, for an ordinary entry, lets ItemSettting choose between normal and sale amounts by whether
 * it is hot time. An entry marked isNoShopItem shows just the row's price, and its button is not
 * connected to a purchase.
 */
#include "screens/windows/shop/ShopItem.h"

#include <fmt/format.h>

#include "core/sound/SoundManager.h"
#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "core/util/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/shop/Goods.h"
#include "services/store/InAppPurchaser.h"

namespace game {
namespace {

// Values of the row's display column.
enum Badge { kMostPopular = 1, kBestValue = 2 };

/// True if it shows a sale.
bool ShowAmount(Text* label, int amount, int saleAmount) {
    if (!label) return false;
    // A sale amount of 0 means no sale. An amount of 1000 with a sale amount of 1500 shows 1000
    // struck through above 1500; if both are 0 the label keeps its text.
    if (saleAmount != 0) {
        label->SetText(fmt::format("x<s>{}</s>\n{}", GroupedNumber(amount), GroupedNumber(saleAmount)));
    } else if (amount != 0) {
        label->SetText("x" + GroupedNumber(amount));
    }
    return saleAmount != 0;
}

}  // namespace

REGISTER_COMPONENT(ShopItem);

void ShopItem::Init(const ShopList& row) {
    shopList = row;
    if (!isNoShopItem) {
        ItemSettting(TimeManager::Instance()->IsHotTime());
        return;
    }
    payLabel->SetText(row.price);
}

void ShopItem::ItemSettting(bool isSale) {
    const ShopList& row = shopList;
    bool isOnSale = ShowAmount(coinLabel, row.gold, isSale ? row.salegold : 0);
    // The calls are joined with |= because || would skip the remaining labels after the first
    // sale.
    isOnSale |= ShowAmount(itemLabels[0], row.item1, isSale ? row.saleitem1 : 0);
    isOnSale |= ShowAmount(itemLabels[1], row.item2, isSale ? row.saleitem2 : 0);
    isOnSale |= ShowAmount(itemLabels[2], row.item3, isSale ? row.saleitem3 : 0);

    // Kind 0 has no store product, so the table's own price is the only one.
    payLabel->SetText(row.productkind == 0 ? row.price : PriceText(ProductKind{row.productkind}));
    WindowManager::SetActive(shopsale, isOnSale);
    // A sale takes precedence: its badge hides the other two.
    WindowManager::SetActive(mostpopular, !isOnSale && row.display == kMostPopular);
    WindowManager::SetActive(bestvalue, !isOnSale && row.display == kBestValue);
}

void ShopItem::BuyCoinClick() {
    SoundManager::Instance()->PlayEffect("button_click");
    if (itemindex >= std::ssize(TableDataManager::Instance()->m_ShopList) || shopList.productkind == 0) return;
    InAppPurchaser::Instance()->BuyProduct(ProductKind{shopList.productkind});
}

// Has to run before OnCreate, which reads isNoShopItem to decide whether the button buys.
void ShopItem::Configure(const Props& props) {
    props.Read("itemindex", itemindex);
    props.Read("isNoShopItem", isNoShopItem);
}

void ShopItem::OnCreate() {
    // Entries differ in what they contain, so a missing label gives null, which ShowAmount passes
    // over. The button and its label, by contrast, are required.
    const auto findLabel = [this](std::string_view name) {
        const Node* label = node().FindChild(name);
        return label ? label->Get<Text>() : nullptr;
    };
    Button& button = *node().GetInChildren<Button>();
    payLabel = &button.node().Child<Text>("label");
    coinLabel = findLabel("gold");
    itemLabels = {findLabel("hammers/count"), findLabel("bombs/count"), findLabel("lightning/count")};
    shopsale = node().FindChild("sale");
    mostpopular = node().FindChild("most_popular");
    bestvalue = node().FindChild("best_value");
    if (!isNoShopItem) button.clicked.Subscribe(this, [this] { BuyCoinClick(); });
}

}  // namespace game
