#include "engine/storage/AtomicWrite.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666;  // Before the umask.

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : m_fd(::open(path.c_str(), flags | O_CLOEXEC, kNewFileMode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(m_fd);
    }

    bool isOpen() const { return m_fd >= 0; }
    int get() const { return m_fd; }

private:
    int m_fd;
};

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(const fs::path& path, std::string_view contents) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.isOpen()) return LastError();
    while (!contents.empty()) {
        const ssize_t written = ::write(file.get(), contents.data(), contents.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file.get()) == 0 ? std::error_code{} : LastError();
}

/// Makes a rename survive a power cut. Some file systems cannot do this; the file is whole either way.
void SyncFolder(const fs::path& folder) {
    const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
    if (directory.isOpen()) ::fsync(directory.get());
}

fs::path DraftOf(const fs::path& path, pid_t writer) {
    return path.string() + "." + std::to_string(writer) + ".tmp";
}

bool IsRunning(pid_t process) {
    return ::kill(process, 0) == 0 || errno == EPERM;
}

/// A process killed while it saved leaves its draft behind. Only drafts of processes that have ended are removed, since
/// another copy of the game may be writing its own.
void RemoveAbandonedDrafts(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".", suffix = ".tmp";
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(path.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix)) {
            continue;
        }
        const std::string_view digits(name.data() + prefix.size(), name.size() - prefix.size() - suffix.size());
        pid_t writer = 0;
        const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
        if (failure != std::errc{} || end != digits.data() + digits.size() || writer <= 0) continue;
        if (writer != ::getpid() && !IsRunning(writer)) fs::remove(DraftOf(path, writer), error);
    }
}

}  // namespace

std::error_code WriteFileAtomically(const fs::path& path, std::string_view contents) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error;

    // Named after the process, so that two copies of the game never write into the same temporary file.
    const fs::path temporary = DraftOf(path, ::getpid());
    error = WriteAndSync(temporary, contents);
    if (!error) fs::rename(temporary, path, error);
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    SyncFolder(folder);
    RemoveAbandonedDrafts(path.has_parent_path() ? path : fs::path(".") / path);
    return {};
}

}  // namespace engine
