/*
 * Reads whole files into strings, and replaces a file by renaming a finished draft over it.
 */
#include "engine/resources/Files.h"

#include <fmt/format.h>

#include <fstream>
#include <random>
#include <stdexcept>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> TryReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::string ReadFile(const fs::path& file) {
    if (auto bytes = TryReadFile(file)) return std::move(*bytes);
    throw std::runtime_error(fmt::format("{}: the file is missing or cannot be read", file.string()));
}

void ReplaceFile(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    // The result is not checked here: if the folder is still absent, the draft fails to open and
    // the error below reports it.
    fs::create_directories(file.parent_path(), error);

    // Two writers of one file must not share a draft.
    const fs::path draft = fmt::format("{}.{:08x}", file.string(), std::random_device()());
    std::ofstream stream(draft, std::ios::binary);
    stream.write(bytes.data(), std::ssize(bytes));
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before
    // the rename is decided. The draft lies in the target's folder, which keeps the rename within
    // one file system.
    stream.close();
    if (stream) fs::rename(draft, file, error);
    if (!stream || error) {
        fs::remove(draft, error);
        throw std::runtime_error(fmt::format("{}: the file cannot be written", file.string()));
    }
}

}  // namespace engine
