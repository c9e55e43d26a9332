#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace game {

/// The files with an extension such as ".svg" in and below a folder, sorted; none when the folder is absent.
std::vector<std::filesystem::path> FindSources(const std::filesystem::path& folder, std::string_view extension);

}  // namespace game
