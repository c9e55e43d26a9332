#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {

/// Replaces the file, creating its folder if need be. Whenever the process is killed or the power fails, the path holds
/// either all of the old contents or all of the new. On failure the old file is untouched and the reason is returned.
[[nodiscard]] std::error_code WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace engine
