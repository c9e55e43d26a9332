/*
 * Exercises small helpers with literal values: stepping through an enum, sets of bits, log
 * switches, splitting text at commas, copying, and archives with a password. The archive test
 * works in a temporary folder and reads its result back both with ZipManager and with the unzip
 * command, so that the format is not judged by its writer alone.
 */
#include <fmt/core.h>

#include "core/Enums.h"
#include "core/util/Cloner.h"
#include "core/util/CsvParser.h"
#include "core/util/EnumFlagsHelper.h"
#include "core/util/Extensions.h"
#include "core/util/ZipManager.h"
#include "tests/core/DataTest.h"

namespace game {
namespace {

TEST(ExtensionsTest, StepsRoundWithNegativeValuesLast) {
    enum class Step { Far = -9, Near = -1, Zero = 0, Five = 5 };
    // Values from zero up come first, then the negative ones, also rising, and then zero again.
    // Each neighbouring pair is tested in both directions.
    const Step kOrder[] = {Step::Zero, Step::Five, Step::Far, Step::Near, Step::Zero};
    for (std::size_t i = 1; i < std::size(kOrder); ++i) {
        EXPECT_EQ(Extensions::Next(kOrder[i - 1]), kOrder[i]);
        EXPECT_EQ(Extensions::Before(kOrder[i]), kOrder[i - 1]);
    }
    // 3 is not an enumerator. From such a value, Next goes to the first in the order and Before to
    // the last.
    EXPECT_EQ(Extensions::Next(Step{3}), Step::Zero);
    EXPECT_EQ(Extensions::Before(Step{3}), Step::Near);
}

TEST(EnumFlagsHelperTest, TreatsValuesAsSetsOfBits) {
    enum class Bits {};
    // 011 and 110 share only the middle bit, so IsSet asks for any common bit, not for all of
    // them.
    EXPECT_TRUE(EnumFlagsHelper::IsSet(Bits{0b011}, Bits{0b110}));
    EXPECT_FALSE(EnumFlagsHelper::IsSet(Bits{0b001}, Bits{0b110}));
    EXPECT_EQ(EnumFlagsHelper::Set(Bits{0b011}, Bits{0b110}), Bits{0b111});
    EXPECT_EQ(EnumFlagsHelper::Unset(Bits{0b011}, Bits{0b110}), Bits{0b001});
}

TEST(DebugTest, EachLevelHasItsOwnSwitch) {
    test::CapturedLog log;
    const auto logAll = [] {
        Debug::Log("note");
        Debug::LogWarning("warning");
        Debug::LogError("error");
        Debug::LogException(std::runtime_error("exception"));
    };
    logAll();
    EXPECT_EQ(log.Take(), "");
    Debug::bLogWarning = Debug::bLogException = true;
    logAll();
    EXPECT_EQ(log.Take(), "warning\nexception\n");
    // The switches are static and outlast this test, so they are reset for the tests that follow.
    Debug::SetVerbose(false);
}

TEST(CsvParserTest, SplitsAtCommasOutsideQuotes) {
    // An empty field between commas counts, but a trailing comma adds none. Quotes of either kind
    // are removed, and text after the closing quote joins the field. Line breaks are dropped
    // without ending a field, so "a\r\nb" gives "ab".
    const std::pair<const char*, std::vector<std::string>> kCases[] = {
        {"a,,b,", {"a", "", "b"}},
        {R"("a,b",'c,d'e)", {"a,b", "c,de"}},
        {"a\r\nb,last", {"ab", "last"}},
        {"", {}},
    };
    for (const auto& [text, expected] : kCases) {
        CsvParser parser(text);
        std::vector<std::string> fields;
        while (const auto field = parser.Next()) fields.push_back(*field);
        EXPECT_EQ(fields, expected);
    }
}

TEST(ClonerTest, RefusesToCopyNothing) {
    const std::vector<int> record{1, 2};
    EXPECT_EQ(Cloner::DeepCopy(&record), record);
    EXPECT_THROW(Cloner::DeepCopy<int>(nullptr), std::invalid_argument);
}

TEST(ZipManagerTest, WritesArchivesThatItAndUnzipCanRead) {
    const test::TempFolder folder;
    // The file starts with a UTF-8 byte order mark, which is gone from the text read back below.
    folder.Write("a.txt", "\xEF\xBB\xBFtart");
    folder.Write("b.txt", "bun");
    // The folder "new" does not exist yet; Zip_2 has to create it.
    const std::filesystem::path archive = folder / "new/two.zip";
    ASSERT_TRUE(ZipManager::Zip_2({{folder / "a.txt", "first"}, {folder / "b.txt", "Item/second"}}, archive, "pie"));
    EXPECT_EQ(test::OutputOf(fmt::format("unzip -p -P pie '{}' Item/second", archive.string())), "bun");

    const std::string bytes = folder.Read(archive);
    // UnZipText takes the password as hex digits, unlike Zip_2, which was given it as plain text.
    // With no entry named, it returns the first one.
    EXPECT_EQ(ZipManager::UnZipText(bytes, "700069006500"), "tart");
    EXPECT_EQ(ZipManager::UnZipText(bytes, "700069006500", ""), std::nullopt);
    // A wrong password throws instead of giving an empty result.
    EXPECT_ANY_THROW(ZipManager::UnZipText(bytes, "7800"));

    EXPECT_FALSE(ZipManager::Zip_2({}, archive, "pie"));
    EXPECT_FALSE(ZipManager::Zip(folder / "missing.txt", archive, "pie"));
    ASSERT_TRUE(ZipManager::Zip(folder / "b.txt", archive, "pie"));
    // Zip names the entry after the file itself, and the new archive replaces the earlier one at
    // the same path.
    EXPECT_EQ(ZipManager::UnZipText(folder.Read(archive), "700069006500", "b.txt"), "bun");
}

}  // namespace
}  // namespace game
