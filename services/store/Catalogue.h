#pragma once

#include <span>
#include <string_view>

#include "services/store/ProductKind.h"

namespace game {

/// One of the products that the game sells.
struct CatalogueEntry {
    ProductKind kind;
    std::string_view id;     ///< Its name in the store.
    std::size_t row;         ///< Of the store table. The row of `free_ads` only prices it.
    std::string_view label;  ///< Its name in attribution events.

    bool IsConsumable() const { return kind != ProductKind::free_ads; }
    bool IsPointPack() const { return kind >= ProductKind::pack_point1; }
};

/// In the order in which they are declared to the store.
std::span<const CatalogueEntry> Catalogue();

// Null when there is no such product.
const CatalogueEntry* FindInCatalogue(ProductKind kind);
const CatalogueEntry* FindInCatalogue(std::string_view id);

/// The number of the text that names a point pack.
int PointPackNameText(int productKind);

}  // namespace game
