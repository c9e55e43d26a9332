#pragma once

#include <optional>
#include <vector>

#include "screens/windows/BackBaseWindow.h"

namespace game {

/// Sells a pack of the booster that has run out, or leads to the shop when coins are short.
class ItemBuyWindow final : public BackBaseWindow {
public:
    void OnInit() override {}
    void BackButtonClick() override;

    /// `itemkind` is a `CashItem`.
    void SetItem(int itemkind);
    void itembuy();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Text* m_titleTxt = nullptr;
    Text* m_buyLabel = nullptr;
    Text* m_itemPriceLabel = nullptr;
    std::vector<Node*> itemeffectlist;
    std::optional<int> m_itemPrice;  ///< None when the price table lacks the row.
    int m_itemkind = 0;
};

}  // namespace game
