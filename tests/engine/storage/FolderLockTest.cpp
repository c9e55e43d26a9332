#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "tests/support/Files.h"
#include "tests/support/Unprivileged.h"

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

/// What one attempt to hold the folder came to, made in a process of its own so that an attempt that hangs is cut off
/// and reported rather than stalling the suite. Given a `tree`, the process first takes it for an unprivileged user
/// and becomes that user; when it cannot, the outcome says so and the message says why.
struct Attempt {
    enum Outcome { Held, NotHeld, InUse, Unusable, Unprivileged, Hung, Other } outcome = Other;
    std::string message;
};

void PrintTo(Attempt::Outcome outcome, std::ostream* out) {
    constexpr const char* kNames[] = {"held", "not held", "in use", "unusable", "not made unprivileged",
                                      "hung", "other"};
    *out << kNames[outcome];
}

Attempt AttemptToHold(const std::filesystem::path& folder, const std::filesystem::path& tree = {}) {
    int told[2];
    if (pipe(told) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(told[0]);
        alarm(10);
        const auto tell = [&](Attempt::Outcome outcome, const std::string& message) {
            if (write(told[1], message.data(), message.size()) < 0) _exit(Attempt::Other);
            _exit(outcome);
        };
        if (!tree.empty()) {
            if (const std::string whyNot = test::BecomeUnprivileged(tree); !whyNot.empty()) {
                tell(Attempt::Unprivileged, whyNot);
            }
        }
        try {
            const FolderLock lock(folder);
            tell(lock.IsHeld() ? Attempt::Held : Attempt::NotHeld, "");
        } catch (const FolderInUse& refusal) {
            tell(Attempt::InUse, refusal.what());
        } catch (const FolderLockUnusable& refusal) {
            tell(Attempt::Unusable, refusal.what());
        }
        _exit(Attempt::Other);
    }
    close(told[1]);
    Attempt attempt;
    char buffer[512];
    for (ssize_t got = 0; (got = read(told[0], buffer, sizeof buffer)) > 0;) attempt.message.append(buffer, got);
    close(told[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) attempt.outcome = Attempt::Hung;
    if (WIFEXITED(status)) attempt.outcome = static_cast<Attempt::Outcome>(WEXITSTATUS(status));
    return attempt;
}

// A lock that cannot be had on a folder that can be written would let two copies write over each other's progress, so
// the start is refused, naming the file and why. Only a folder that cannot be written at all is played on without it.
TEST(FolderLockTest, ALockThatCannotBeHadRefusesAFolderThatCanBeWritten) {
    const test::TempFolder outside;
    const std::filesystem::path elsewhere = outside / "elsewhere";
    const auto lockIn = [](const std::filesystem::path& folder) { return folder / FolderLock::kFileName; };
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path& folder)> make;
        bool needsPermissions;  // Tried as an unprivileged user: the superuser opens and writes whatever the modes say.
        Attempt::Outcome outcome;
        std::string why;
    } kCases[] = {
        {"a folder", [&](auto& folder) { std::filesystem::create_directory(lockIn(folder)); }, false, Attempt::Unusable,
         "is a folder, not a plain file"},
        {"a named pipe", [&](auto& folder) { mkfifo(lockIn(folder).c_str(), 0644); }, false, Attempt::Unusable,
         "is a named pipe, not a plain file"},
        {"a link to nothing", [&](auto& folder) { std::filesystem::create_symlink(elsewhere, lockIn(folder)); }, false,
         Attempt::Unusable, "is a symbolic link, not a plain file"},
        {"a link to a plain file",
         [&](auto& folder) {
             outside.Write("plain", "");
             std::filesystem::create_symlink(outside / "plain", lockIn(folder));
         },
         false, Attempt::Unusable, "is a symbolic link, not a plain file"},
        {"a file that cannot be read",
         [&](auto& folder) {
             close(open(lockIn(folder).c_str(), O_CREAT | O_WRONLY, 0644));
             chmod(lockIn(folder).c_str(), 0);
         },
         true, Attempt::Unusable, "cannot be opened: Permission denied"},
        {"a plain file", [&](auto& folder) { close(open(lockIn(folder).c_str(), O_CREAT | O_WRONLY, 0644)); }, false,
         Attempt::Held, ""},
        {"missing from a read-only folder", [&](auto& folder) { chmod(folder.c_str(), 0500); }, true, Attempt::NotHeld,
         ""},
        {"a named pipe in a read-only folder",
         [&](auto& folder) {
             mkfifo(lockIn(folder).c_str(), 0644);
             chmod(folder.c_str(), 0500);
         },
         true, Attempt::NotHeld, ""},
        {"missing, with its folder", [&](auto& folder) { std::filesystem::remove(folder); }, false, Attempt::Held, ""},
        {"missing, with a folder that cannot be made",
         [&](auto& folder) {
             std::filesystem::remove(folder);
             close(open(folder.c_str(), O_CREAT | O_WRONLY, 0644));
         },
         false, Attempt::NotHeld, ""},
    };
    std::string notTried;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const test::TempFolder parent;
        const std::filesystem::path folder = parent / "data";
        std::filesystem::create_directory(folder);
        c.make(folder);
        const Attempt attempt = AttemptToHold(folder, c.needsPermissions ? parent.Path() : std::filesystem::path());
        if (attempt.outcome == Attempt::Unprivileged) {
            notTried += std::string("\n") + c.name + ": " + attempt.message;
            continue;
        }
        EXPECT_EQ(attempt.outcome, c.outcome);
        if (!c.why.empty()) {
            EXPECT_THAT(attempt.message,
                        HasSubstr(folder.string() + " cannot be kept for this copy of the game alone: " +
                                  lockIn(folder).string() + " " + c.why));
        }
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(elsewhere))) << "a link was followed";
        if (std::filesystem::is_directory(folder)) chmod(folder.c_str(), 0700);
        std::filesystem::remove(elsewhere);
    }
    if (!notTried.empty()) GTEST_SKIP() << "not tried as an unprivileged user:" << notTried;
}

}  // namespace
}  // namespace engine
