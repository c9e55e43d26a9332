#pragma once

#include <optional>
#include <string_view>

#include "core/Prelude.h"
#include "services/store/ProductKind.h"

namespace game {

/// The shop's row that sells freedom from advertising.
class Restore final : public Component {
public:
    /// `index` is the position of its row in the store table.
    void Init(int index) { itemindex = index; }
    /// `pay` is shown only if that row has no store product.
    void PaySetting(std::string_view pay);
    void BuyCoinClick();

protected:
    void OnCreate() override;

private:
    std::optional<ProductKind> Product() const;

    int itemindex = -1;
    Text* pricetxt = nullptr;
};

}  // namespace game
