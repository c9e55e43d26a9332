#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/pack/Drawing.h"

namespace game {

/// Turns an art source into drawings by carrying out its instructions, which docs/assets.md describes.
class ArtReader {
public:
    explicit ArtReader(std::filesystem::path artFolder) : m_folder(std::move(artFolder)) {}

    /// Makes the named sets of variants in a JSON file available. Throws with the reason when it is bad.
    void LoadVariantSets(const std::filesystem::path& file);

    /// One drawing for each combination of variants. Throws with the reason when the source is bad.
    std::vector<Drawing> Read(const std::filesystem::path& file) const;

private:
    using Fields = std::map<std::string, std::string>;
    using VariantSet = std::map<std::string, Fields>;  ///< By the key that ends the sprite's name.

    std::string PasteIncludes(std::string_view svg, int depth) const;
    VariantSet Variants(const std::vector<std::string>& words) const;

    std::filesystem::path m_folder;
    std::map<std::string, VariantSet> m_sets;
};

}  // namespace game
