/*
 * Loads the shipped tables and stage records through the game's own loaders and compares them with
 * the ids, ranges and counts expected of them. The fixture turns to the shipped resources first,
 * then loads the tables, and lets a test go on only if loading logged nothing. The tests read the
 * shared table manager's row lists directly or through its getters. The last one unpacks archives
 * with the unzip command and compares the result with the source text files.
 */
#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <regex>
#include <set>

#include "core/stage/DataManager.h"
#include "core/tables/TableDataManager.h"
#include "core/util/ZipManager.h"
#include "engine/resources/Files.h"
#include "tests/core/DataTest.h"

namespace game {
namespace {

using testing::Each;
using testing::SizeIs;

/// Checks the data that the game ships with against what the code relies on.
class ShippedTablesTest : public test::DataTest {
protected:
    void SetUp() override {
        UseShippedResources();
        tables = TableDataManager::Instance();
        tables->LoadAll();
        // A fatal failure in SetUp keeps the test body from running, so no test works on tables
        // that loaded with complaints.
        ASSERT_EQ(log.Take(), "");
    }

    /// The placeholders and markup tags of a text.
    static std::multiset<std::string> Slots(const std::string& text) {
        // Matches from an opening brace or angle bracket to the first closing one: "{0} <b>x</b>"
        // yields "{0}", "<b>" and "</b>". Being static, the expression is compiled once.
        static const std::regex kSlot(R"(\{[^}]*\}|<[^>]*>)");
        // In a multiset the order of the slots is free, so a translation may move them, but losing
        // or doubling one makes the sets differ.
        return {std::sregex_token_iterator(text.begin(), text.end(), kSlot), {}};
    }

    TableDataManager* tables = nullptr;
};

TEST_F(ShippedTablesTest, EveryTextIsThereOnceInThirteenLanguagesWithTheSamePlaceholders) {
    std::set<int> numbers;
    for (const LocalizingT& row : tables->m_LocalizingData) {
        EXPECT_TRUE(numbers.insert(row.index).second) << "text " << row.index << " is there twice";
        for (const Language language : kShownLanguages) {
            SCOPED_TRACE(fmt::format("text {} in {}", row.index, kLanguageCodes[static_cast<std::size_t>(language)]));
            // GetLocalizeText answers in the current language, so this must come before it on each
            // turn.
            tables->SetCurrentLanguage(language);
            const std::string text = tables->GetLocalizeText(row.index);
            EXPECT_NE(text, "");
            EXPECT_EQ(Slots(text), Slots(row.en));
        }
    }
}

TEST_F(ShippedTablesTest, EachProductHasItsRowOfTheStore) {
    std::vector<int> products;
    for (const ShopList& row : tables->m_ShopList) {
        // One product is pushed for each row, so the size so far is the row's position. Index and
        // position must agree because rows are also reached by subscript, as m_ShopList[11] is
        // below.
        EXPECT_EQ(row.index, std::ssize(products));
        EXPECT_EQ(row.saletype > 3, row.index >= 11) << "the shop lists rows 0 to 10, not row " << row.index;
        // A salegold of 0 is accepted; any other value must be above the plain amount.
        EXPECT_TRUE(row.salegold == 0 || row.salegold > row.gold) << "row " << row.index;
        products.push_back(row.productkind);
    }
    // Fixes both order and length, 18 rows. It is an ASSERT because the subscript 11 below needs
    // those rows to exist.
    ASSERT_EQ(products, (std::vector{0, 1, 2, 3, 4, 5, 6, 100, 7, 8, 9, 200, 1000, 1001, 1002, 1003, 1004, 1005}));

    const ShopList& piggyBank = tables->m_ShopList[11];
    EXPECT_THAT((std::array{piggyBank.gold, piggyBank.salegold, piggyBank.item1, piggyBank.item2, piggyBank.item3}),
                Each(0));
}

TEST_F(ShippedTablesTest, PricesAndRewardsNameWhatExists) {
    ASSERT_THAT(tables->m_buyprice, SizeIs(7));
    // Starts at 1, so the price in row 0 is not checked.
    for (int row = 1; row < 7; ++row) EXPECT_GT(tables->m_buyprice[row].buyprice, 0);

    EXPECT_FALSE(tables->m_DailyReward.empty());
    for (const DailyReward& row : tables->m_DailyReward) {
        // The conditional splits by type: type 0 needs a positive reward, type 1 a reward from 0
        // to 2, and another type fails.
        EXPECT_TRUE(row.type == 0 ? row.reward > 0 : row.type == 1 && row.reward >= 0 && row.reward <= 2) << row.index;
    }
    EXPECT_FALSE(tables->m_FreeBoxlist.empty());
    for (const FreeBox& row : tables->m_FreeBoxlist) {
        EXPECT_THAT(row.kind, testing::MatchesRegex(row.type == 0 ? "coin" : "tool_0[123]"));
    }
    for (const char* key : {"privacypolicy_aos", "termsofservice_aos", "moregame_aos", "supportmail"}) {
        EXPECT_TRUE(tables->GetConfigs(key)) << key;
    }
    const engine::Resources& resources = engine::Engine::Current().resources();
    for (const BackgroundObject& row : tables->m_BackgroundObject) {
        EXPECT_TRUE(resources.FindSprite(row.sprite) && resources.FindSprite(row.icon)) << row.sprite;
    }
}

TEST_F(ShippedTablesTest, EveryStagesStarScoresRiseWithTheirMarksApartOnTheScoreBar) {
    for (int stage = 1; stage <= 300; ++stage) {
        const std::optional<Stage> record = DataManager::LoadStage(stage, 0);
        ASSERT_TRUE(record) << stage;
        EXPECT_LT(record->scoreStar1, record->scoreStar2) << stage;
        // The second star may lie at 75 percent of the third at most. Multiplying both sides
        // avoids division: with a third star at 10000, 7500 passes and 7501 fails.
        EXPECT_LE(record->scoreStar2 * 100, record->scoreStar3 * 75) << stage;
    }
}

TEST_F(ShippedTablesTest, EveryAchievementHasAThresholdAndTheyAscendToWhatCanBeReached) {
    constexpr int kStages = 300;
    constexpr int kCombosThatCount = 4;  // Shorter combos are not reported, and a cascade may run on and on.
    std::int64_t bestScoreAskedFor = 0;
    for (int stage = 1; stage <= kStages; ++stage) {
        if (const std::optional<Stage> record = DataManager::LoadStage(stage, 0))
            bestScoreAskedFor = std::max(bestScoreAskedFor, record->scoreStar3);
    }
    // The position in this list is the type passed to GetAchivements, so the order of the entries
    // matters. The second family's upper limit is 3 * 300 = 900.
    const struct {
        std::size_t count;
        std::int64_t lowest, highest;
    } kFamilies[] = {{11, 1, kStages},
                     {15, 1, std::int64_t{3} * kStages},
                     {5, kCombosThatCount, std::numeric_limits<int>::max()},
                     {10, 1, bestScoreAskedFor}};

    int type = 0;
    for (const auto& family : kFamilies) {
        SCOPED_TRACE(fmt::format("achievements of type {}", type));
        const auto* group = tables->GetAchivements(type++);
        // Pointee also fails on a null pointer, so the group can be dereferenced below.
        ASSERT_THAT(group, testing::Pointee(SizeIs(family.count)));
        // Looks for the first neighbours that do not rise, so reaching the end means strictly
        // ascending values: 10, 20, 20 would stop at the two 20s.
        EXPECT_EQ(std::ranges::adjacent_find(*group, std::greater_equal(), &GamesServiceAchivement::value),
                  group->end());
        // As the values ascend, checking the first and last bounds the whole group.
        EXPECT_GE(group->front().value, family.lowest);
        EXPECT_LE(group->back().value, family.highest);
    }
}

TEST_F(ShippedTablesTest, TheWeightTablesAreComplete) {
    EXPECT_THAT(DataManager::LoadMysteryData(0).List_Prob, testing::AllOf(SizeIs(10), Each(SizeIs(22))));
    EXPECT_THAT(DataManager::LoadSTreeData(0).value().List_Prob, testing::AllOf(SizeIs(5), Each(SizeIs(15))));
    EXPECT_EQ(log.Take(), "");
}

TEST_F(ShippedTablesTest, UnzipOpensThePackedArchives) {
    // With -p, unzip writes the contents to its output. An empty entry name adds no argument to
    // the command, so everything in the archive is printed.
    const auto unzip = [](const char* resource, const char* entry) {
        return test::OutputOf(fmt::format("unzip -p -P '{}' '{}' {}",
                                          ZipManager::DecodeHexPassword(Settings::Current().zipCode),
                                          (engine::Resources::Locate() / resource).string(), entry));
    };
    const std::filesystem::path assets = test::SourceFolder() / "Assets";
    for (const char* table : {"Text", "01_store", "02_achv", "03_daily_reward", "04_buyprice", "05_freeBox",
                              "06_configs", "07_BackgroundObject"}) {
        const std::string resource = fmt::format("Table/{}", table);
        EXPECT_EQ(unzip(resource.c_str(), ""), engine::ReadFile(assets / (resource + ".txt"))) << table;
    }
    EXPECT_EQ(unzip("Data/Stage/StageData", "Item/MysteryData.txt"),
              engine::ReadFile(assets / "Data/Stage/A/Item/MysteryData.txt"));
}

}  // namespace
}  // namespace game
