#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The file's bytes; none when it is absent, a folder or unreadable.
std::optional<std::string> TryReadFile(const std::filesystem::path& file);

/// Throws, naming the file, where `TryReadFile` gives none.
std::string ReadFile(const std::filesystem::path& file);

/// Writes the file, and the folders that lead to it, so that a reader sees the old bytes or the new and never a part.
/// It does not wait for the disk, so it suits what can be made again. Throws on failure.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
