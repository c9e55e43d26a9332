/*
 * Walks the folder tree and sorts what it finds, since directory iteration has no set order. The
 * extension must match exactly, dot and case included.
 */
#include "tools/pack/Sources.h"

#include <algorithm>

namespace game {

namespace fs = std::filesystem;

std::vector<fs::path> FindSources(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

}  // namespace game
