#pragma once

#include <string>

// The rows of the eight tables under Assets/Table/. A file's columns are its record's fields, in order.

namespace game {

/// One text in every language. A line break is written as a backslash and an n.
struct LocalizingT {
    int index = 0;
    std::string ko, en, ja, zh_tw, zh_cn, hi, ar, ru, de, pl, fr, it, es, pt, tr, th, vi, id, ms, uk, ro, nl;
};

/// Something the store offers. During hot time each "sale" amount above zero replaces the ordinary one.
struct ShopList {
    int index = 0;
    int saletype = 0;  ///< The group of the store that shows the row.
    std::string price;
    int gold = 0;
    int salegold = 0;
    int item1 = 0, item2 = 0, item3 = 0;  ///< Boosters, in `CashItem` order.
    int saleitem1 = 0, saleitem2 = 0, saleitem3 = 0;
    int display = 0;
    int productkind = 0;  ///< A `ProductKind`; 0 for a row that is not bought.
};

struct DailyReward {
    int index = 0;
    int type = 0;    ///< 0 coins, 1 a booster.
    int reward = 0;  ///< The number of coins, or the `CashItem`.
};

/// A price in coins, found by position: rows 1 to 3 are the continues, and row `CashItem` + 4 is that booster.
struct BuyPrice {
    int index = 0;
    std::string type;
    int typeindex = 0;
    int buyprice = 0;
};

struct GamesServiceAchivement {
    int type = 0;   ///< 0 stages cleared, 1 stars, 2 combo, 3 score.
    int value = 0;  ///< The threshold.
};

/// One outcome of the reward box. The running totals are not in the file: each draw fills them in.
struct FreeBox {
    int index = 0;
    int type = 0;      ///< 0 coins, 1 a booster, anything else nothing.
    std::string kind;  ///< Its digits are the booster's slot plus one.
    int reward = 0;
    int rate1 = 0;
    int accumulateRate1 = 0;
    int rate2 = 0;
    int accumulateRate2 = 0;
};

struct Configs {
    std::string key;
    std::string value;
};

/// A decoration of the world map, and the stage that wins it.
struct BackgroundObject {
    int stage = 0;
    std::string sprite;
    std::string icon;
};

}  // namespace game
