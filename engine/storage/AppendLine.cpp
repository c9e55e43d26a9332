/*
 * Cuts a regular file back to its last line break, appends the new line, and cuts again if writing
 * fails. Both cuts go to the same offset, `end`, so a failed append keeps the earlier whole lines.
 * Other kinds of file are written to but not cut.
 */
#include "engine/storage/AppendLine.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <string>

namespace engine {
namespace {

constexpr mode_t kNewLogMode = 0666;  // Before the umask.

std::error_code ErrorOfLastCall() {
    return {errno, std::generic_category()};
}

/// Where the last line break ends, or 0 when there is none.
off_t EndOfLastLine(int file, off_t size) {
    std::array<char, 4096> chunk{};
    // Searches backwards by chunks: of 5000 bytes it reads 904 to 4999 first, then 0 to 903. A
    // file holding "abc", a break and "de" gives 4.
    for (off_t end = size; end > 0;) {
        const off_t start = end > off_t{chunk.size()} ? end - off_t{chunk.size()} : 0;
        const ssize_t read = ::pread(file, chunk.data(), static_cast<std::size_t>(end - start), start);
        if (read <= 0) return size;  // Unreadable: leave it as it is.
        for (ssize_t i = read; i > 0; --i) {
            if (chunk[i - 1] == '\n') return start + i;
        }
        end = start;
    }
    return 0;
}

bool CutTo(int file, off_t size) {
    return ::ftruncate(file, size) == 0;
}

}  // namespace

std::error_code AppendLine(const std::filesystem::path& path, std::string_view line) {
    const int file = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, kNewLogMode);
    if (file < 0) return ErrorOfLastCall();

    struct stat info {};
    // If `fstat` fails, `info` stays zeroed and the file counts as not regular.
    off_t end = ::fstat(file, &info) == 0 && S_ISREG(info.st_mode) ? info.st_size : 0;
    if (end > 0) end = EndOfLastLine(file, end);
    if (S_ISREG(info.st_mode) && end != info.st_size && !CutTo(file, end)) {
        // Taken before `close`, which may change `errno`.
        const std::error_code error = ErrorOfLastCall();
        ::close(file);
        return error;
    }

    std::string text(line);
    text += '\n';
    std::error_code error;
    for (std::string_view rest = text; !rest.empty();) {
        // A write may accept only part of the text; the loop then goes on with the rest.
        const ssize_t written = ::write(file, rest.data(), rest.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            error = written < 0 ? ErrorOfLastCall() : std::make_error_code(std::errc::no_space_on_device);
            if (S_ISREG(info.st_mode)) CutTo(file, end);
            break;
        }
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
    ::close(file);
    return error;
}

}  // namespace engine
