/*
 * Checks the arithmetic and the saving of the player's coins, stars, piggy bank and boosters, and
 * the grouping of digits in displayed numbers. The tests change amounts through the manager and
 * read them back either from it or through Stored, which loads the saved data, so a change held in
 * memory can be told from one that was written. The number tests need no game and compare plain
 * strings.
 */
#include "core/PlayerAssetManager.h"

#include <limits>
#include <locale>
#include <string_view>

#include "core/util/NumberText.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class PlayerAssetManagerTest : public GameTest {
protected:
    PlayerAssetManagerTest() { Boot(); }

    static GameAsset Stored() { return GameData::LoadData()->gameAsset; }

    // Initialised before the constructor's body calls Boot, so the instance has to be available by
    // then and to stay the same one afterwards.
    PlayerAssetManager& wealth = *PlayerAssetManager::Instance();
};

TEST_F(PlayerAssetManagerTest, CoinsAreSavedOnRequestAndStayWithinBounds) {
    wealth.AddCoin(1200, false);
    EXPECT_EQ(wealth.GetCoinSting(), "1,200");
    // The false above keeps the 1,200 coins in memory. The next change saves, and then stores the
    // whole balance of 1,000.
    EXPECT_EQ(Stored().MyGold, 0);
    wealth.SubCoin(200);
    EXPECT_EQ(Stored().MyGold, 1000);
    EXPECT_TRUE(wealth.IsCoin(1000));
    EXPECT_FALSE(wealth.IsCoin(1001));

    wealth.SubCoin(1001);
    EXPECT_EQ(wealth.GetCoin(), 0);
    constexpr int kMost = std::numeric_limits<int>::max();
    wealth.AddCoin(kMost - 1);
    // The plain sum would overflow an int, so the balance has to stop at the largest value instead
    // of wrapping to a negative one.
    wealth.AddCoin(500);
    EXPECT_EQ(wealth.GetCoin(), kMost);
}

TEST_F(PlayerAssetManagerTest, ThePiggyBankHoldsFromNothingToItsCap) {
    wealth.AddReservesCoin(2999);
    EXPECT_FALSE(wealth.IsMaxReservesCoin());
    // Adding this to 2,999 would overflow as well, so the cap has to hold without the sum being
    // formed in an int.
    wealth.AddReservesCoin(std::numeric_limits<int>::max());
    EXPECT_EQ(Stored().MyReservesGold, 3000);
    EXPECT_TRUE(wealth.IsMaxReservesCoin());
    wealth.SubReservesCoin(4000);
    EXPECT_EQ(wealth.GetReservesCoin(), 0);
    wealth.UpdateReservesCoin(3500, false);
    EXPECT_EQ(wealth.GetReservesCoin(), 3000);
}

TEST_F(PlayerAssetManagerTest, EachStarExchangeCostsMore) {
    for (const int price : {5, 7, 15, 30, 70, 70}) {
        wealth.AddStar(price - 1);
        EXPECT_FALSE(wealth.IsExchangesStar()) << price;
        wealth.AddStar(1);
        EXPECT_TRUE(wealth.IsExchangesStar()) << price;
        // Takes one star more than there is, which ends at 0, so each round starts without stars.
        // Counting the exchange then moves on to the next price, and the last price, 70, repeats.
        wealth.SubStar(price + 1);
        wealth.AddExchangesStar(1);
    }
    EXPECT_EQ(Stored().ExchangesStar, 6);
    EXPECT_EQ(Stored().MyStar, 0);
}

TEST_F(PlayerAssetManagerTest, BoostersAreAlwaysSavedAndOtherSlotsRefused) {
    EXPECT_TRUE(wealth.SubItem(0, 3));
    EXPECT_TRUE(wealth.AddItem(1, 3));
    EXPECT_TRUE(wealth.UpdateItem(2, 9));
    for (const int slot : {-1, 3}) {
        int count = 7;
        EXPECT_FALSE(wealth.AddItem(slot, 1));
        // Even a negative amount, which any valid count would cover, is refused for a slot outside
        // 0 to 2.
        EXPECT_FALSE(wealth.IsItem(slot, -5));
        EXPECT_EQ(wealth.GetItemCount(slot), -1);
        EXPECT_FALSE(wealth.GetItemCount(slot, count));
        // A refused request still overwrites the caller's variable, here from 7 to 0.
        EXPECT_EQ(count, 0);
    }
    // Slot 1 began with 2 boosters and gained 3. Slot 0 lost more than it had and stopped at 0.
    EXPECT_THAT(Stored().MyItemCnt, ElementsAre(0, 5, 9));
}

// Callers take only what is there, but a wrong amount from a table or a caller must not leave the player in debt.
TEST_F(PlayerAssetManagerTest, NoAmountFallsBelowNothingWhateverIsAddedOrSet) {
    wealth.AddCoin(100);
    wealth.AddStar(3);
    wealth.AddExchangesStar(2);
    wealth.AddReservesCoin(300);
    wealth.AddCoin(-500);
    wealth.AddStar(-5);
    wealth.AddExchangesStar(-5);
    wealth.AddReservesCoin(-500);
    EXPECT_TRUE(wealth.AddItem(0, -5));
    EXPECT_TRUE(wealth.UpdateItem(1, -5));
    const GameAsset stored = Stored();
    EXPECT_EQ(stored.MyGold, 0);
    EXPECT_EQ(stored.MyStar, 0);
    EXPECT_EQ(stored.ExchangesStar, 0);
    EXPECT_EQ(stored.MyReservesGold, 0);
    EXPECT_THAT(stored.MyItemCnt, ElementsAre(0, 0, 2));
    wealth.UpdateReservesCoin(-5, false);
    EXPECT_EQ(wealth.GetReservesCoin(), 0);
}

TEST(NumberTextTest, SetsThousandsApart) {
    const NumberStyle plain;
    EXPECT_EQ(GroupedNumber(999, plain), "999");
    EXPECT_EQ(GroupedNumber(-100'000, plain), "-100,000");
    EXPECT_EQ(GroupedNumber(1'234'567, plain), "1,234,567");
    // The smallest 64-bit value has no positive counterpart in its type, so its digits cannot be
    // had by simply negating it.
    EXPECT_EQ(GroupedNumber(std::numeric_limits<std::int64_t>::min(), plain), "-9,223,372,036,854,775,808");
}

/// A system's way of writing numbers, as a locale of the system would give it.
class Punctuation : public std::numpunct<wchar_t> {
public:
    Punctuation(wchar_t separator, std::string grouping) : m_separator(separator), m_grouping(std::move(grouping)) {}

private:
    wchar_t do_thousands_sep() const override { return m_separator; }
    // Each character is the size of a group, counted from the right, and the last size repeats.
    std::string do_grouping() const override { return m_grouping; }
    wchar_t m_separator;
    std::string m_grouping;
};

TEST(NumberTextTest, FollowsTheSystemsWayOfGrouping) {
    const auto styleOf = [](wchar_t separator, std::string grouping) {
        // The locale takes ownership of the facet and deletes it, so the bare new does not leak.
        return NumberStyleOf(std::locale(std::locale::classic(), new Punctuation(separator, std::move(grouping))));
    };
    struct Case {
        NumberStyle style;
        std::int64_t value;
        std::string_view text;
    };
    // Sizes 3 and then 2 give 12,34,567. A size of 127 stands for no further grouping, which
    // leaves 1234 whole. Both kinds of space come out as the no-break space U+00A0.
    const Case cases[] = {
        {NumberStyleOf(std::locale::classic()), 12'500, "12,500"},  // groups nothing: the default
        {styleOf(L'.', "\3"), 1'234'567, "1.234.567"},
        {styleOf(L' ', "\3"), -12'500, "-12\u00A0500"},
        {styleOf(L'\u202F', "\3"), 12'500, "12\u00A0500"},
        {styleOf(L',', "\3\2"), 1'234'567, "12,34,567"},
        {styleOf(L',', "\3\x7F"), 1'234'567, "1234,567"},
    };
    for (const Case& c : cases) EXPECT_EQ(GroupedNumber(c.value, c.style), c.text) << c.value;
}

}  // namespace
}  // namespace game
