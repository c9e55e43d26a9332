#pragma once

#include <filesystem>
#include <string>

#include "engine/resources/Bitmap.h"

namespace game {

struct Drawing;

/// Rasterises drawings, each only once: the pictures are kept in a folder under the fingerprint of their document.
/// Any number of threads, and of builds, may share the folder, and it may be emptied between runs.
class PictureCache {
public:
    explicit PictureCache(std::filesystem::path folder) : m_folder(std::move(folder)) {}

    /// Makes sure that the drawing's picture is there, and gives its key. Throws with the reason when the SVG is bad.
    std::string Prepare(const Drawing& drawing) const;

    engine::Bitmap Load(const std::string& key) const { return engine::Bitmap::Load(m_folder / key); }

private:
    std::filesystem::path m_folder;
};

}  // namespace game
