/*
 * Checks how the table manager reads its text tables, chooses a language and copes with bad lines.
 * The fixture writes small archives into the test's resource folder, and a test then loads one
 * table or all of them and looks at the rows, the getters' answers and the log. The manager is a
 * shared instance, so a language set in a test holds for the lookups that follow.
 */
#include "core/tables/TableDataManager.h"

#include <fmt/format.h>

#include "core/save/SecurityPlayerPrefs.h"
#include "tests/core/DataTest.h"

namespace game {
namespace {

using testing::HasSubstr;

class TableDataManagerTest : public test::DataTest {
protected:
    /// A text row in which each column holds its language's code and then `ending`.
    static std::string TextRow(int number, const std::string& ending = "") {
        // The join puts the ending between columns and the last argument adds it to the final one.
        // Each column thus shows which language it was read from.
        return fmt::format("{}|{}{}\n", number, fmt::join(kLanguageCodes, ending + "|"), ending);
    }

    void WriteTable(const std::string& name, const std::string& text) { WriteArchive("Table/" + name, {{"t", text}}); }

    TableDataManager& tables = *TableDataManager::Instance();
};

TEST_F(TableDataManagerTest, ThirteenLanguagesHaveTheirOwnColumnAndTheRestReadEnglish) {
    // Number 7 is there twice. No text shown below ends in " again", so the first row wins.
    WriteTable("Text", TextRow(7) + TextRow(7, " again"));
    tables.Load_LocalizingTable();
    std::vector<std::string> shown;
    for (const std::string_view code : kLanguageCodes) {
        tables.LocalTextSetting(code);
        shown.push_back(tables.GetLocalizeText(7));
    }
    EXPECT_EQ(fmt::to_string(fmt::join(shown, " ")),
              "ko en ja zh_tw zh_cn en en ru de pl fr it es pt en en en en en en ro en");

    // A value outside the enumeration also falls back to English.
    tables.SetCurrentLanguage(Language{99});
    EXPECT_EQ(tables.GetLocalizeText(7), "en");
}

TEST_F(TableDataManagerTest, LineBreaksAreExpandedExceptInArabic) {
    // The table holds a backslash and an n as two characters. English turns them into a line
    // break, while Arabic, which reads the English column, drops them.
    WriteTable("Text", TextRow(1, " 3 \\nbuns"));
    tables.Load_LocalizingTable();
    EXPECT_EQ(tables.GetLocalizeText(1), "en 3 \nbuns");
    tables.SetCurrentLanguage(Language::AR);
    EXPECT_EQ(tables.GetLocalizeText(1), "en 3 buns");
}

TEST_F(TableDataManagerTest, TheChosenLanguageIsOnDiskAtOnceAndAnUnknownCodeChangesNothing) {
    tables.LocalTextSetting("de");
    // Codes are matched by case, so "EN" is unknown and German stays.
    tables.LocalTextSetting("EN");
    Restart();
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenLanguage", 0), static_cast<int>(Language::DE));
}

TEST_F(TableDataManagerTest, TheTextTableEndsAtAnEmptyOrBadLine) {
    const std::string first = TextRow(1);
    // An empty line ends the table quietly, and a number may have spaces and a plus sign around
    // it. The third table's second row lacks its last column: 22 fields are counted where a full
    // row has the number and 22 languages. Row 3 after it is not read.
    const struct {
        std::string table;
        std::size_t rows;
        const char* logged;
    } kCases[] = {
        {first + "\n" + TextRow(2), 1, ""},
        {first + " +2 " + TextRow(2).substr(1), 2, ""},
        {first + TextRow(2).substr(0, first.size() - 4) + "\n" + TextRow(3), 1, "Error : 1Cnt : 22  Load_Loc"},
        {"number" + first, 0, "Error : 0Cnt : 0  Load_LocalizingTable: "},
    };
    for (const auto& each : kCases) {
        WriteTable("Text", each.table);
        tables.Load_LocalizingTable();
        EXPECT_EQ(tables.m_LocalizingData.size(), each.rows) << each.table;
        EXPECT_THAT(log.Take(), testing::StartsWith(each.logged));
        // The two answers tell a number missing from a loaded table from a table with no rows at
        // all.
        EXPECT_EQ(tables.GetLocalizeText(3), each.rows > 0 ? "NULL Data" : "NULL Not Load");
        // Drops whatever the lookup logged, so that the next case sees only its own load.
        log.Take();
    }
}

TEST_F(TableDataManagerTest, ABadTableKeepsItsGoodRowsAndSparesTheOthers) {
    folder.Write("resources/Table/01_store", "no archive");
    WriteTable("02_achv", "1|10\r\n0|5\r\n1|20|ignored\n1|2147483648\n1|30\n");
    WriteTable("05_freeBox", "0|1|tool_02|3|40|50");
    // An empty value is a valid one. The second "mail" is an error that ends the table, so the
    // first value stays and "late" is not found.
    WriteTable("06_configs", "mail|a\nlink|\nmail|b\nlate|c\n");
    WriteTable("07_BackgroundObject", "10|pond|pond_icon\n");
    tables.LoadAll();

    EXPECT_THAT(log.Take(), testing::AllOf(HasSubstr("Load_LocalizingTable null"), HasSubstr("Load_Shop: "),
                                           HasSubstr("Load_Achivement error: Table/02_achv, line 4"),
                                           HasSubstr("Load_configs error")));
    ASSERT_EQ(tables.GetAchivements(1)->size(), 2u);
    EXPECT_EQ(tables.GetAchivements(1)->back().value, 20);
    EXPECT_EQ(tables.GetAchivements(2), nullptr);
    EXPECT_EQ(tables.m_FreeBoxlist.at(0).rate2, 50);
    EXPECT_EQ(tables.GetConfigs("mail"), "a");
    EXPECT_EQ(tables.GetConfigs("link"), "");
    EXPECT_EQ(tables.GetConfigs("late"), std::nullopt);
    EXPECT_EQ(tables.GetBackgroundObject(10)->icon, "pond_icon");
    EXPECT_EQ(tables.GetBackgroundObject("pond")->stage, 10);
    EXPECT_EQ(tables.GetBackgroundObject(11), nullptr);
}

}  // namespace
}  // namespace game
