#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {

/// Adds `line` and a line break to the end of the file, creating it if need be. The file gets the whole line or none
/// of it: what a full disk let through is taken back, and a line that an earlier run left cut short is dropped first,
/// so that it cannot swallow this one. On failure the reason is returned.
[[nodiscard]] std::error_code AppendLine(const std::filesystem::path& path, std::string_view line);

}  // namespace engine
