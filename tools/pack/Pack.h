#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace game {

struct PackFolders {
    std::filesystem::path assets;
    std::filesystem::path resources;
    std::filesystem::path cache;  ///< Keeps rasterised art between runs.
};

struct PackReport {
    std::vector<std::string> problems;  ///< "source: reason" for each bad source.
    int filesWritten = 0;
};

/// Brings the resources up to date with the assets, doing only the work that changes call for.
PackReport Pack(const PackFolders& folders);

/// Writes each page of the packed atlases into `folder` as a PNG file, for people to look at.
void ExportAtlasPages(const std::filesystem::path& resources, const std::filesystem::path& folder);

}  // namespace game
