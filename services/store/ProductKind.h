/*
 * Numbers the products; entries without a number count up, so `pack_3` is 9 and `pack_point6` is
 * 1005.
 */
#pragma once

namespace game {

enum class ProductKind {
    gold_1 = 1,
    gold_2,
    gold_3,
    gold_4,
    gold_5,
    gold_6,
    pack_1,
    pack_2,
    pack_3,
    free_ads = 100,
    coin_box = 200,
    pack_point1 = 1000,
    pack_point2,
    pack_point3,
    pack_point4,
    pack_point5,
    pack_point6,
};

}  // namespace game
