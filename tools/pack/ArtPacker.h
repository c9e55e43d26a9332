#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/pack/ArtReader.h"
#include "tools/pack/AtlasPage.h"
#include "tools/pack/PictureCache.h"

namespace game {

class OutputFolder;
class Problems;

/// Turns the SVG sources into atlases. A bad source is reported and left out; the rest are still packed.
class ArtPacker {
public:
    ArtPacker(std::filesystem::path artFolder, std::filesystem::path cacheFolder, OutputFolder& output,
              Problems& problems);

    void Pack();

private:
    void PackAtlas(std::string_view name, bool sharedPages);
    std::vector<Drawing> ReadDrawings(std::string_view atlas, bool sharedPages);
    void ClaimName(const Drawing& drawing);
    std::vector<Picture> Rasterise(const std::vector<Drawing>& drawings);
    void WriteAtlas(std::string_view name, const std::vector<AtlasPage>& pages);

    std::filesystem::path m_folder;
    ArtReader m_reader;
    PictureCache m_cache;
    OutputFolder& m_output;
    Problems& m_problems;
    std::map<std::string, std::filesystem::path> m_sourceOfName;
};

}  // namespace game
