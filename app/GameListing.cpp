/*
 * Answers the local services' questions about products, achievements, leaderboards and consent by
 * joining three sources: the catalogue or the settings say which ids exist, the game's tables give
 * numbers and localized text, and the constants here choose a text number and a picture. The
 * methods keep no state of their own and read the shared tables and current settings on each call,
 * so those must be loaded before the first question.
 */
#include "app/GameListing.h"

#include <fmt/format.h>

#include <charconv>

#include "core/Settings.h"
#include "core/tables/TableDataManager.h"
#include "core/util/NumberText.h"
#include "services/store/Catalogue.h"

namespace game {
namespace {

struct Face {
    int text;
    std::string picture;
};

/// By `GameManager::Achivenment`. In each text "{0}" stands for the threshold.
const Face kAchievements[] = {{560, "map_pin"}, {561, "star_small_won"}, {562, "tool_03"}, {563, "trophy"}};
/// By `GameManager::LeaderBoard`.
const Face kLeaderboards[] = {{564, "trophy"}, {565, "map_pin"}, {566, "star_small_won"}};

std::string Text(int number) {
    return TableDataManager::Instance()->GetLocalizeText(number);
}

// The order of the tests matters: the comparison with `gold_6` takes every kind up to it as coins,
// and whatever is left counts as a bundle, so the special kinds are picked out first. Bundle
// pictures are numbered from the kind after `gold_6`, which gets "bundle_01".
Face FaceOf(const CatalogueEntry& product) {
    constexpr int kRemoveAds = 2, kCoins = 250, kBundle = 553, kPiggyBank = 534;
    const int kind = static_cast<int>(product.kind);
    if (product.IsPointPack()) return {PointPackNameText(kind), "gift_box_closed"};
    if (product.kind == ProductKind::free_ads) return {kRemoveAds, "no_ads"};
    if (product.kind == ProductKind::coin_box) return {kPiggyBank, "piggy_bank_full"};
    if (product.kind <= ProductKind::gold_6) return {kCoins, fmt::format("gold_{:02}", kind)};
    return {kBundle, fmt::format("bundle_{:02}", kind - static_cast<int>(ProductKind::gold_6))};
}

// Only a price that starts with a dollar sign is read: "$4.99" gives 4.99. Other text, or a sign
// with no number after it, leaves 0.
double Dollars(std::string_view priceText) {
    double dollars = 0;
    if (priceText.starts_with('$')) std::from_chars(priceText.begin() + 1, priceText.end(), dollars);
    return dollars;
}

std::string WithThreshold(std::string text, int threshold) {
    constexpr std::string_view kPlace = "{0}";
    const std::size_t place = text.find(kPlace);
    return place == std::string::npos ? text : text.replace(place, kPlace.size(), GroupedNumber(threshold));
}

}  // namespace

std::optional<GameListing::Offer> GameListing::FindOffer(std::string_view productId) const {
    const CatalogueEntry* product = FindInCatalogue(productId);
    const std::vector<ShopList>& table = TableDataManager::Instance()->m_ShopList;
    // An unknown product, or one whose row lies beyond the loaded table, has no offer; the second
    // test keeps the index below in range.
    if (!product || product->row >= table.size()) return std::nullopt;
    const Face face = FaceOf(*product);
    const ShopList& row = table[product->row];
    // A pack of coins is known by how many it holds, "1,000 Coins". What hot time adds is the game's gift, and no part
    // of the product.
    const bool isCoins = product->kind <= ProductKind::gold_6;
    const std::string title = isCoins ? GroupedNumber(row.gold) + " " + Text(face.text) : Text(face.text);
    return Offer{title, face.picture, row.price, Dollars(row.price), "USD"};
}

std::vector<GameListing::Entry> GameListing::Achievements() const {
    const auto& ids = Settings::Current().gamesService.achievements;
    std::vector<Entry> entries;
    for (std::size_t type = 0; type < ids.size(); ++type) {
        const auto* rows = TableDataManager::Instance()->GetAchivements(static_cast<int>(type));
        const Face& face = kAchievements[type];
        // Ids and table rows are paired by position, and the shorter list decides: three ids and
        // five rows give three entries. A type without rows gives none.
        for (std::size_t i = 0; rows && i < std::min(rows->size(), ids[type].size()); ++i) {
            entries.push_back({ids[type][i], WithThreshold(Text(face.text), (*rows)[i].value), face.picture});
        }
    }
    return entries;
}

std::vector<GameListing::Entry> GameListing::Leaderboards() const {
    const auto& ids = Settings::Current().gamesService.leaderboards;
    std::vector<Entry> entries;
    for (std::size_t board = 0; board < ids.size(); ++board) {
        entries.push_back({ids[board], Text(kLeaderboards[board].text), kLeaderboards[board].picture});
    }
    return entries;
}

bool GameListing::IsConsentRequired() const {
    return Settings::Current().ads.consentRequired;
}

}  // namespace game
