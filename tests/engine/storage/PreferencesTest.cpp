/*
 * Runs Preferences against a real file and opens it again to see what reached the disk. Saves are
 * broken off in child processes by a limit on file size, which either kills the process or makes
 * its writes fail. Damaged files and values out of range are written by hand. Throughout, the last
 * good data must survive and problems must reach the log.
 */
#include "engine/storage/Preferences.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/CapturedLog.h"
#include "tests/support/Files.h"

namespace engine {
namespace {

using testing::HasSubstr;

class PreferencesTest : public testing::Test {
protected:
    test::TempFolder folder;
    test::CapturedLog log;
    // It is built from folder, so it has to be declared after it. The data folder does not exist
    // yet, and the first save has to make it.
    const std::filesystem::path file = folder / "data/store.json";

    /// Runs `work` in a process whose files cannot grow past `bytes`, and returns its wait status.
    static int WithFileSizeLimit(rlim_t bytes, void (*onOverflow)(int), const std::function<bool()>& work) {
        const pid_t child = fork();
        if (child == 0) {
            const rlimit limit{bytes, bytes};
            // Set in the child only, so the test's own process can go on writing freely.
            setrlimit(RLIMIT_FSIZE, &limit);
            // The system sends this signal when a write starts at the limit. A handler can kill
            // the process there, while ignoring the signal makes the write fail with an error.
            std::signal(SIGXFSZ, onOverflow);
            // Leaves without running the exit handlers and destructors that the child copied from
            // the test process.
            _exit(work() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }
};

TEST_F(PreferencesTest, KeepsTypedValuesAcrossRuns) {
    {
        Preferences store(file);
        store.SetInt("number", -7);
        store.SetString("text", "\"ゼリー\"\n");
        store.SetString("deleted", "x");
        store.Save();
        store.DeleteKey("deleted");  // Written on destruction.
    }
    Preferences store(file);
    EXPECT_EQ(store.GetInt("number"), -7);
    EXPECT_EQ(store.GetString("text"), "\"ゼリー\"\n");
    EXPECT_FALSE(store.HasKey("deleted"));
    // A value of another type counts as absent, so the caller's fallback comes back.
    EXPECT_EQ(store.GetInt("text", 3), 3);
    EXPECT_EQ(store.GetString("number", "other"), "other");

    store.DeleteAll();
    store.Save();
    EXPECT_FALSE(Preferences(file).HasKey("number"));
    EXPECT_EQ(log.Take(), "");
}

TEST_F(PreferencesTest, AKillInTheMiddleOfASaveLeavesTheOldFile) {
    // The temporary store is destroyed at the end of the statement, and that writes the file.
    Preferences(file).SetString("progress", "old");
    // The value alone has 1000 characters, and its key and quotes come on top, so even the largest
    // limit cuts the save short.
    for (const rlim_t bytesWritten : {0, 1, 500, 1000}) {
        const int status = WithFileSizeLimit(
            bytesWritten, [](int) { std::raise(SIGKILL); },
            [&] {
                Preferences store(file);
                store.SetString("progress", std::string(1000, 'n'));
                return store.Save();
            });
        // Shows that the child died inside the save; a normal exit would mean the limit was never
        // reached.
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(Preferences(file).GetString("progress"), "old");
    }

    // The drafts of the killed processes go with the next save; a draft of a process still running stays.
    folder.Write("data/store.json.1.tmp", "draft of a live process");  // The first process never ends.
    Preferences store(file);
    store.SetString("progress", "new");
    ASSERT_TRUE(store.Save());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        names.push_back(entry.path().filename());
    EXPECT_THAT(names, testing::UnorderedElementsAre("store.json", "store.json.1.tmp"));
}

TEST_F(PreferencesTest, AFullDiskIsLoggedAndLosesNothing) {
    Preferences(file).SetString("progress", "old");
    // With the signal ignored the process lives on and sees the failed write, much as on a full
    // disk.
    const int status = WithFileSizeLimit(100, SIG_IGN, [&] {
        Preferences store(file);
        store.SetString("progress", std::string(1000, 'n'));
        return !store.Save() && log.Take().find("cannot save") != std::string::npos;
    });
    // Zero means the child exited normally and its work returned true: the save failed and was
    // logged.
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Preferences(file).GetString("progress"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1) << "a draft is left";
}

TEST_F(PreferencesTest, ASaveThatFailedIsMadeUpForByTheNext) {
    folder.Write("data", "a file where the folder should be");
    Preferences store(file);
    store.SetInt("stage", 4);
    EXPECT_FALSE(store.Save());
    EXPECT_THAT(log.Take(), HasSubstr("store.json: cannot save"));

    std::filesystem::remove(folder / "data");
    // Nothing was set since the failure, so this passes only if a failed save keeps its changes
    // marked as unsaved.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Preferences(file).GetInt("stage"), 4);
}

TEST_F(PreferencesTest, EveryUnreadableFileIsSetAside) {
    // The first content breaks off midway; the second is valid JSON but not an object. The first
    // damaged file still holds its name when the second is set aside, hence the "-2".
    const std::pair<const char*, const char*> kCases[] = {{R"({"stage": 4, "co)", "data/store.json.damaged"},
                                                          {"[1]", "data/store.json.damaged-2"}};
    for (const auto& [content, aside] : kCases) {
        folder.Write(file, content);
        Preferences store(file);
        EXPECT_FALSE(store.HasKey("stage"));
        EXPECT_THAT(log.Take(), HasSubstr(aside));
        store.SetInt("stage", 1);
    }
    for (const auto& [content, aside] : kCases) EXPECT_EQ(folder.Read(aside), content);
}

TEST_F(PreferencesTest, OneOddValueSparesTheOthers) {
    // Cut to 32 bits, huge would become 0 and low would become 2147483647. Both must be dropped
    // instead, while top, the largest int, is kept.
    folder.Write(file, R"({"odd": [], "huge": 4294967296, "low": -2147483649, "top": 2147483647, "stage": 4})");
    const Preferences store(file);
    EXPECT_EQ(store.GetInt("stage"), 4);
    EXPECT_EQ(store.GetInt("top"), 2147483647);
    EXPECT_FALSE(store.HasKey("huge"));
    EXPECT_FALSE(store.HasKey("low"));
}

}  // namespace
}  // namespace engine
