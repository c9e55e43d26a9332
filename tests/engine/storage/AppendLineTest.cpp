/*
 * Appends JSON lines and plain text to files in a temporary folder and compares the whole file
 * afterwards. Together the tests hold AppendLine to one rule: a file ends up with complete lines
 * only, whether the disk fills during a write or an earlier write was cut short.
 */
#include "engine/storage/AppendLine.h"

#include <gmock/gmock.h>

#include "tests/support/FileSizeLimit.h"
#include "tests/support/Files.h"

namespace engine {
namespace {

TEST(AppendLineTest, AFullDiskTakesTheWholeLineOrNone) {
    const test::TempFolder folder;
    const std::filesystem::path file = folder / "events.jsonl";
    ASSERT_FALSE(AppendLine(file, R"({"n":1})"));
    for (const rlim_t room : {0, 1, 5, 8}) {  // The line needs 8 bytes with its break.
        // The limit is worked out from the file's present size, so a refused append must leave it
        // at 8 bytes for the next room to count from there.
        const test::FileSizeLimit limit(std::filesystem::file_size(file) + room);
        const std::error_code error = AppendLine(file, R"({"n":2})");
        EXPECT_EQ(!error, room == 8) << room << " bytes free";
        if (!error) {
            // The second line took the last 8 bytes, leaving the file exactly at its limit of 16.
            EXPECT_TRUE(AppendLine(file, R"({"n":3})")) << "nothing fits after it, so it must fail";
        }
    }
    EXPECT_EQ(folder.Read("events.jsonl"), "{\"n\":1}\n{\"n\":2}\n");
}

TEST(AppendLineTest, ALineLeftCutShortIsDroppedRatherThanGluedToTheNext) {
    const test::TempFolder folder;
    const std::pair<std::string, std::string> kCases[] = {
        {"", "new\n"},
        {"half", "new\n"},
        {"whole\nhalf", "whole\nnew\n"},
        {"whole\n" + std::string(10000, 'x'), "whole\nnew\n"},
        {"whole\n", "whole\nnew\n"},
    };
    for (const auto& [before, after] : kCases) {
        folder.Write("log", before);
        EXPECT_FALSE(AppendLine(folder / "log", "new"));
        EXPECT_EQ(folder.Read("log"), after) << before.substr(0, 20);
    }
    EXPECT_TRUE(AppendLine(folder / "missing/log", "new")) << "the folder is not made";
}

}  // namespace
}  // namespace engine
