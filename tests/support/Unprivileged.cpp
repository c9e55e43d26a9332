#include "tests/support/Unprivileged.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

namespace test {

namespace fs = std::filesystem;

namespace {

std::string Failed(const std::string& what) {
    return what + ": " + std::generic_category().message(errno);
}

/// A message of any length, written whole, or false.
bool WriteAll(int file, const std::string& message) {
    for (std::size_t done = 0; done < message.size();) {
        const ssize_t wrote = ::write(file, message.data() + done, message.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

/// Empty when `tree` and all it holds are the unprivileged user's now, else why not.
std::string HandOver(const fs::path& tree) {
    const auto id = static_cast<uid_t>(kUnprivilegedId);
    const auto group = static_cast<gid_t>(kUnprivilegedId);
    // Links are handed over themselves, not what they lead to, which may lie outside the tree.
    if (::lchown(tree.c_str(), id, group) != 0) return Failed("cannot hand " + tree.string() + " over");
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(tree, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        if (::lchown(entry->path().c_str(), id, group) != 0)
            return Failed("cannot hand " + entry->path().string() + " over");
    }
    if (error) return "cannot look through " + tree.string() + ": " + error.message();
    return {};
}

}  // namespace

std::string BecomeUnprivileged(const fs::path& tree) {
    if (::geteuid() != 0) return {};
    const auto id = static_cast<uid_t>(kUnprivilegedId);
    const auto group = static_cast<gid_t>(kUnprivilegedId);
    if (std::string whyNot = HandOver(tree); !whyNot.empty()) return whyNot;
    // The groups go first, and the user last, since the user gives up the right to change either.
    if (::setgroups(0, nullptr) != 0) return Failed("cannot leave the superuser's groups");
    if (::setgid(group) != 0) return Failed("cannot become group " + std::to_string(group));
    if (::setuid(id) != 0) return Failed("cannot become user " + std::to_string(id));
    if (::setuid(0) == 0) return "the superuser's rights could be taken back";
    // The way to the tree is not the tree's: a folder above it that only the superuser may enter keeps the user out.
    if (::access(tree.c_str(), X_OK) != 0)
        return Failed("user " + std::to_string(id) + " cannot reach " + tree.string());
    return {};
}

UnprivilegedAnswer AskUnprivileged(const fs::path& tree, const std::function<std::string()>& task) {
    int told[2];
    if (::pipe(told) != 0) return {.whyNot = Failed("cannot make a pipe")};
    const pid_t child = ::fork();
    if (child < 0) return {.whyNot = Failed("cannot start a process")};
    if (child == 0) {
        ::close(told[0]);
        const std::string whyNot = BecomeUnprivileged(tree);
        // The first byte tells which of the two follows.
        const bool wrote = WriteAll(told[1], whyNot.empty() ? "=" + task() : "!" + whyNot);
        ::_exit(wrote ? 0 : 1);
    }
    ::close(told[1]);
    std::string message;
    char buffer[512];
    for (ssize_t got = 0; (got = ::read(told[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) break;
        message.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(told[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || message.empty()) {
        return {.whyNot = "the unprivileged process ended without an answer"};
    }
    if (message.front() == '!') return {.whyNot = message.substr(1)};
    return {.answer = message.substr(1)};
}

ActingUnprivileged::ActingUnprivileged(const fs::path& tree) {
    if (::geteuid() != 0) return;
    if (m_whyNot = HandOver(tree); !m_whyNot.empty()) return;
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<std::size_t>(count > 0 ? count : 0));
    if (count < 0 || ::getgroups(count, groups.data()) != count) {
        m_whyNot = Failed("cannot read the superuser's groups");
        return;
    }
    m_groups.assign(groups.begin(), groups.end());
    // Only the effective ids change, so that the superuser's can be taken back; the groups go first, since the user
    // may not change them.
    if (::setgroups(0, nullptr) != 0) {
        m_whyNot = Failed("cannot leave the superuser's groups");
    } else if (::setegid(static_cast<gid_t>(kUnprivilegedId)) != 0) {
        m_whyNot = Failed("cannot act as group " + std::to_string(kUnprivilegedId));
    } else if (::seteuid(static_cast<uid_t>(kUnprivilegedId)) != 0) {
        m_whyNot = Failed("cannot act as user " + std::to_string(kUnprivilegedId));
    } else if (::faccessat(AT_FDCWD, tree.c_str(), X_OK, AT_EACCESS) != 0) {
        // As for a user of its own: a folder above the tree that only the superuser may enter keeps this one out, and
        // a case would then fail for that and not for what it tries.
        m_whyNot = Failed("user " + std::to_string(kUnprivilegedId) + " cannot reach " + tree.string());
        if (::seteuid(0) != 0) std::abort();
    } else {
        m_acting = true;
        return;
    }
    ::setegid(0);
    ::setgroups(groups.size(), groups.data());
}

ActingUnprivileged::~ActingUnprivileged() {
    if (!m_acting) return;
    const std::vector<gid_t> groups(m_groups.begin(), m_groups.end());
    // Nothing after this may run without the superuser's rights, which the tests that follow rely on.
    if (::seteuid(0) != 0 || ::setegid(0) != 0 || ::setgroups(groups.size(), groups.data()) != 0) std::abort();
}

}  // namespace test
