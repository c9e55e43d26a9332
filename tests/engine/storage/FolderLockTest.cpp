#include "engine/storage/FolderLock.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/Files.h"

namespace engine {
namespace {

using testing::HasSubstr;

/// Whether the folder can be held now, asked from a process of its own.
bool FreeForAnotherProcess(const std::filesystem::path& folder) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            const FolderLock lock(folder);
            _exit(0);
        } catch (const FolderInUse&) {
            _exit(1);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(FolderLockTest, OneHolderAtATimeInThisProcessOrAnother) {
    const test::TempFolder folder;
    std::optional<FolderLock> first(std::in_place, folder.Path());
    EXPECT_TRUE(first->IsHeld());
    try {
        const FolderLock second(folder.Path());
        ADD_FAILURE() << "a second hold in the same process";
    } catch (const FolderInUse& refusal) {
        EXPECT_EQ(refusal.Folder(), folder.Path());
        EXPECT_THAT(refusal.what(), HasSubstr(folder.Path().string() + " is in use by another copy of the game"));
    }
    EXPECT_FALSE(FreeForAnotherProcess(folder.Path()));

    first.reset();
    EXPECT_TRUE(FreeForAnotherProcess(folder.Path()));
    EXPECT_TRUE(FolderLock(folder.Path()).IsHeld());
}

// The hold is the system's: a holder that is killed cannot leave it behind.
TEST(FolderLockTest, AKilledHolderLetsTheFolderGo) {
    const test::TempFolder folder;
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        const FolderLock lock(folder.Path());
        if (write(told[1], "h", 1) != 1) _exit(2);
        pause();
        _exit(0);
    }
    close(told[1]);
    char held = 0;
    ASSERT_EQ(read(told[0], &held, 1), 1);
    close(told[0]);
    EXPECT_THROW(FolderLock{folder.Path()}, FolderInUse);

    kill(holder, SIGKILL);
    int status = 0;
    waitpid(holder, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_TRUE(FolderLock(folder.Path()).IsHeld());
}

}  // namespace
}  // namespace engine
