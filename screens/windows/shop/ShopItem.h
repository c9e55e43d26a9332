#pragma once

#include <array>

#include "core/Prelude.h"
#include "core/tables/TableRows.h"

namespace game {

/// One product row of the shop, with its hot-time sale. It has only those amounts and badges that its template gives
/// it.
///
/// Template keys: `itemindex`, and `isNoShopItem` for a row whose button the shop itself answers.
class ShopItem final : public Component {
public:
    void Init(const ShopList& row);
    void ItemSettting(bool isSale);
    void BuyCoinClick();

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;

private:
    Text* payLabel = nullptr;
    Text* coinLabel = nullptr;
    std::array<Text*, 3> itemLabels{};
    Node* shopsale = nullptr;
    Node* mostpopular = nullptr;
    Node* bestvalue = nullptr;
    int itemindex = 0;
    bool isNoShopItem = false;
    ShopList shopList;
};

}  // namespace game
