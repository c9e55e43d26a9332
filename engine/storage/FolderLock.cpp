#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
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

}  // namespace

FolderInUse::FolderInUse(const std::filesystem::path& folder)
    : std::runtime_error(
          fmt::format("the data folder {} is in use by another copy of the game", Whole(folder).string())),
      m_folder(Whole(folder)) {}

FolderLock::FolderLock(const std::filesystem::path& folder) : m_folder(folder) {
    const std::filesystem::path path = folder / kFileName;
    // Each holder opens the file for itself: a lock is shared by whatever shares one opening of the file, so a second
    // holder in the same process is refused just as one in another process is.
    m_file = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (m_file < 0) {
        Log::Warning(fmt::format("{} cannot be opened, so the folder is not kept for this copy alone: {}",
                                 path.string(), std::generic_category().message(errno)));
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
    Log::Warning(fmt::format("{} cannot be locked, so the folder is not kept for this copy alone: {}", path.string(),
                             std::generic_category().message(reason)));
}

FolderLock::~FolderLock() {
    // Closing the file lets the lock go.
    if (m_file >= 0) ::close(m_file);
}

}  // namespace engine
