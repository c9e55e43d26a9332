/*
 * Keeps the one table of products for sale and finds entries in it by kind or by store id. The
 * entries are constants that last as long as the program, so the pointers and the span handed out
 * stay valid.
 */
#include "services/store/Catalogue.h"

#include <algorithm>

#include "services/analytics/AnalyticsManager.h"

namespace game {
namespace {

using Labels = AnalyticsManager;

// `row` is independent of the position here: `free_ads` stands eleventh but has row 7, so neither
// may be worked out from the other. Point packs have an empty label.
constexpr CatalogueEntry kCatalogue[] = {
    {ProductKind::gold_1, "coin_1", 1, Labels::log_product_coin_1},
    {ProductKind::gold_2, "coin_2", 2, Labels::log_product_coin_2},
    {ProductKind::gold_3, "coin_3", 3, Labels::log_product_coin_3},
    {ProductKind::gold_4, "coin_4", 4, Labels::log_product_coin_4},
    {ProductKind::gold_5, "coin_5", 5, Labels::log_product_coin_5},
    {ProductKind::gold_6, "coin_6", 6, Labels::log_product_coin_6},
    {ProductKind::pack_1, "pack_1", 8, Labels::log_product_pack_1},
    {ProductKind::pack_2, "pack_2", 9, Labels::log_product_pack_2},
    {ProductKind::pack_3, "pack_3", 10, Labels::log_product_pack_3},
    {ProductKind::coin_box, "coin_box", 11, Labels::log_product_coin_box},
    {ProductKind::free_ads, "ads_free", 7, Labels::log_product_ads_free},
    {ProductKind::pack_point1, "pack_point_1", 12, ""},
    {ProductKind::pack_point2, "pack_point_2", 13, ""},
    {ProductKind::pack_point3, "pack_point_3", 14, ""},
    {ProductKind::pack_point4, "pack_point_4", 15, ""},
    {ProductKind::pack_point5, "pack_point_5", 16, ""},
    {ProductKind::pack_point6, "pack_point_6", 17, ""},
};

// The member pointer serves as the projection of the search, so one template covers both keys.
// `Key` is deduced from the field and from the argument, and the two must agree exactly.
template <class Key>
const CatalogueEntry* Find(Key CatalogueEntry::*field, Key key) {
    const auto* found = std::ranges::find(kCatalogue, key, field);
    return found == std::end(kCatalogue) ? nullptr : found;
}

}  // namespace

std::span<const CatalogueEntry> Catalogue() {
    return kCatalogue;
}

const CatalogueEntry* FindInCatalogue(ProductKind kind) {
    return Find(&CatalogueEntry::kind, kind);
}

const CatalogueEntry* FindInCatalogue(std::string_view id) {
    return Find(&CatalogueEntry::id, id);
}

// `pack_point1` gives 520 and the kind numbered one higher gives 521. The range is not checked: a
// kind below `pack_point1` gives a number under 520.
int PointPackNameText(int productKind) {
    constexpr int kFirstName = 520;
    return kFirstName + productKind - static_cast<int>(ProductKind::pack_point1);
}

}  // namespace game
