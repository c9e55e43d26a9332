#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {

namespace {

/// The folder as the player can find it, wherever the program was started from.
std::filesystem::path Whole(const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(folder, error).lexically_normal();
    return error ? folder : whole;
}

/// What a lock file that is not a plain file is instead, or nothing for a plain file.
std::string NotAPlainFile(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return "is a folder, not a plain file";
    if (S_ISLNK(mode)) return "is a symbolic link, not a plain file";
    if (S_ISFIFO(mode)) return "is a named pipe, not a plain file";
    if (S_ISSOCK(mode)) return "is a socket, not a plain file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a plain file";
    return "is not a plain file";
}

std::string SystemMessage(int error) {
    return std::generic_category().message(error);
}

/// Whether this process may make and replace files in the folder; a read-only mount answers no.
bool CanBeWritten(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error) &&
           ::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

}  // namespace

FolderInUse::FolderInUse(const std::filesystem::path& folder)
    : std::runtime_error(
          fmt::format("the data folder {} is in use by another copy of the game", Whole(folder).string())),
      m_folder(Whole(folder)) {}

FolderLockUnusable::FolderLockUnusable(const std::filesystem::path& folder, const std::string& why)
    : std::runtime_error(fmt::format("the data folder {} cannot be kept for this copy of the game alone: {} {}",
                                     Whole(folder).string(), (Whole(folder) / FolderLock::kFileName).string(), why)),
      m_folder(Whole(folder)),
      m_lockFile(m_folder / FolderLock::kFileName),
      m_why(why) {}

FolderLock::FolderLock(const std::filesystem::path& folder) : m_folder(folder) {
    const std::filesystem::path path = folder / kFileName;
    // The saves would make a missing folder, so it is made here first and held like any other; only one that cannot be
    // made goes unheld.
    std::error_code unmade;
    std::filesystem::create_directories(folder, unmade);
    // Each holder opens the file for itself: a lock is shared by whatever shares one opening of the file, so a second
    // holder in the same process is refused just as one in another process is. A link is not followed, lest the file
    // be made or locked somewhere else, and a named pipe must not keep the start waiting for a writer.
    m_file = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
    if (m_file < 0) {
        const int reason = errno;
        struct stat found {};
        const std::string kind = ::lstat(path.c_str(), &found) == 0 ? NotAPlainFile(found.st_mode) : std::string();
        GoWithout(kind.empty() ? "cannot be opened: " + SystemMessage(reason) : kind);
        return;
    }
    struct stat opened {};
    const int unexamined = ::fstat(m_file, &opened) == 0 ? 0 : errno;
    if (unexamined != 0 || !S_ISREG(opened.st_mode)) {
        ::close(m_file);
        m_file = -1;
        GoWithout(unexamined != 0 ? "cannot be examined: " + SystemMessage(unexamined) : NotAPlainFile(opened.st_mode));
        return;
    }
    int locked = 0;
    while ((locked = ::flock(m_file, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (locked == 0) return;
    const int reason = errno;
    ::close(m_file);
    m_file = -1;
    if (reason == EWOULDBLOCK) throw FolderInUse(folder);
    if (reason == ENOLCK || reason == EOPNOTSUPP) {
        // A file system that keeps no locks at all must not keep the player out of the game.
        Log::Warning(fmt::format("{} cannot be locked ({}), so the folder is not kept for this copy alone",
                                 path.string(), SystemMessage(reason)));
        return;
    }
    GoWithout("cannot be locked: " + SystemMessage(reason));
}

FolderLock::~FolderLock() {
    // Closing the file lets the lock go.
    if (m_file >= 0) ::close(m_file);
}

void FolderLock::GoWithout(const std::string& why) const {
    if (CanBeWritten(m_folder)) throw FolderLockUnusable(m_folder, why);
    Log::Warning(fmt::format("{} {}, so the folder is not kept for this copy alone; it cannot be written either",
                             (m_folder / kFileName).string(), why));
}

}  // namespace engine
