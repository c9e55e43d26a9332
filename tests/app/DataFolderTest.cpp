/*
 * Exercises CheckDataFolder and the hold that a running game keeps on its data folder. The first
 * test puts a list of paths to the check, which answers with a reason for refusal or an empty
 * string, then repeats the question as an unprivileged user for a folder closed by its modes. The
 * second runs Drivers on one folder, at once and in turn.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "app/Game.h"
#include "tests/support/Files.h"
#include "tests/support/Unprivileged.h"
#include "tools/playtest/Driver.h"

namespace game {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

TEST(DataFolderTest, OnlyAFolderThatCanBeWrittenIsAccepted) {
    const test::TempFolder folder;
    folder.Write("file", "not a folder");
    // The target comes first: "dangling" points at "gone", which is never created, and "loop"
    // points at itself.
    std::filesystem::create_directory_symlink(folder / "gone", folder / "dangling");
    std::filesystem::create_directory_symlink(folder / "loop", folder / "loop");
    const struct {
        std::filesystem::path dataFolder;
        // Part of the expected answer; empty means that the folder must be accepted.
        std::string refusal;
    } kCases[] = {
        {"", "empty"},
        {folder / "file", "is not a folder"},
        {folder / "file/below", "cannot be made"},
        {folder / "dangling", "dangling is a symbolic link to /"},
        {folder / "dangling/below",
         "below cannot be made: " + (folder / "dangling").string() + " is a symbolic link to"},
        {folder / "loop", "cannot be made: Too many levels of symbolic links"},
        {folder / "new/and/nested", ""},
        {folder.Path(), ""},
    };
    for (const auto& [dataFolder, refusal] : kCases) {
        const std::string answer = CheckDataFolder(dataFolder);
        if (!refusal.empty()) {
            EXPECT_THAT(answer, HasSubstr(refusal)) << dataFolder;
        } else {
            EXPECT_THAT(answer, IsEmpty()) << dataFolder;
            // Nothing in the test makes "new/and/nested", so this holds only if the check itself
            // made it, parents included.
            EXPECT_TRUE(std::filesystem::is_directory(dataFolder));
        }
    }
    // The four are "file", "dangling", "loop" and "new". A new case that leaves something at the
    // top level changes this number.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 4) << "a probe is left behind";

    // Permissions do not hold back the superuser, who can write anywhere that is not mounted read-only, so a folder
    // that its modes keep shut is asked about as an unprivileged user.
    std::filesystem::create_directory(folder / "locked");
    // The owner may list and enter the folder but not write in it.
    chmod((folder / "locked").c_str(), 0500);
    const struct {
        std::filesystem::path dataFolder;
        std::string refusal;
    } kShut[] = {
        {folder / "locked", "locked cannot be written: Permission denied"},
        {folder / "locked/inside", "inside cannot be made: Permission denied"},
    };
    for (const auto& [dataFolder, refusal] : kShut) {
        const test::UnprivilegedAnswer answer =
            test::AskUnprivileged(folder.Path(), [&] { return CheckDataFolder(dataFolder); });
        if (!answer.whyNot.empty()) GTEST_SKIP() << "not tried as an unprivileged user: " << answer.whyNot;
        EXPECT_THAT(answer.answer, HasSubstr(refusal)) << dataFolder;
    }
    chmod((folder / "locked").c_str(), 0700);
}

// Two games on one folder would each write their whole state over the other's; the second is turned away, naming it.
TEST(DataFolderTest, ASecondGameOnAFolderInUseIsTurnedAway) {
    const test::TempFolder folder;
    // Held by pointer so that the test can end this game while the folder lives on.
    auto first = std::make_unique<Driver>(DriverOptions{.dataDir = folder.Path()});
    try {
        Driver second({.dataDir = folder.Path()});
        ADD_FAILURE() << "two games on one folder";
    } catch (const engine::FolderInUse& refusal) {
        EXPECT_THAT(refusal.what(), HasSubstr(folder.Path().string()));
    }
    // The refusal must not have harmed the first game, which still boots; once it is destroyed the
    // folder can be taken again.
    first->Boot();
    first.reset();
    Driver again({.dataDir = folder.Path()});
    again.Boot();
}

}  // namespace
}  // namespace game
