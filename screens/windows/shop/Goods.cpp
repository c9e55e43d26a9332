/*
 * Gives the shop and reward windows one shared way to show icons, amounts, prices and changes.
 */
#include "screens/windows/shop/Goods.h"

#include <array>

#include "core/tables/TableDataManager.h"
#include "services/store/InAppPurchaser.h"

namespace game {

std::string_view IconOfBooster(int slot) {
    static constexpr std::array kIcons{"tool_01", "tool_02", "tool_03"};
    // Slots 0 to 2 have icons; -1, 3 or 4 gives the coin.
    return slot >= 0 && slot < std::ssize(kIcons) ? kIcons[slot] : "coin";
}

std::string TimesText(int count) {
    return "x" + std::to_string(count);
}

std::string PriceText(ProductKind product) {
    const std::string price = InAppPurchaser::Instance()->LocalePrice(product);
    // The store service answers with the word "null" while it has no price. A product that the
    // table lacks as well gives an empty text.
    if (price != "null") return price;
    const auto& rows = TableDataManager::Instance()->m_ShopList;
    const auto row = std::ranges::find(rows, static_cast<int>(product), &ShopList::productkind);
    return row == rows.end() ? "" : row->price;
}

void Pulse(Node& amount) {
    constexpr float kScale = 1.5f, kTime = 0.2f, kTurn = 0.22f;
    // Grows to 1.5 times by 0.2 seconds, rests briefly, and is back at normal size by 0.42.
    Sequence(amount)
        .Insert(0, tween::Scale(amount, kScale, kTime).SetEase(Ease::Linear))
        .Insert(kTurn, tween::Scale(amount, 1, kTime).SetEase(Ease::Linear));
}

}  // namespace game
