#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"

namespace engine {

/// The groups that sprites are packed in, in the order they are searched. Each backdrop has a texture to itself.
enum class Atlas { Interface, Match, Backdrops };

/// The atlases' folders among the art sources, and their names among the resources.
inline constexpr std::array<std::string_view, 3> kAtlasNames{"ui", "match", "backdrops"};

/// The packed files that the game loads, by their path from one folder, and the sprites among them, by name. Nothing in
/// it changes after construction, so any number of games and threads may share one.
class Resources {
public:
    /// The folder that belongs to the running program, in a build tree or an installed prefix. Throws when there is
    /// none.
    static std::filesystem::path Locate();

    /// Reads the atlases' lists of sprites, but no pixels. An absent atlas is empty; a damaged one throws.
    explicit Resources(std::filesystem::path root);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const std::filesystem::path& Root() const { return m_root; }

    /// A path that leads out of the folder names no resource.
    bool Exists(std::string_view path) const;

    /// The bytes, or text, of a resource such as "Table/Text" or "settings.json"; none when it is absent.
    std::optional<std::string> TryRead(std::string_view path) const;

    /// Throws, naming the resource, when it is absent.
    std::string Read(std::string_view path) const;

    /// The paths of all resources in and below a folder, sorted.
    std::vector<std::string> List(std::string_view folder) const;

    const Sprite* FindSprite(std::string_view name) const;
    const Sprite* FindSprite(Atlas atlas, std::string_view name) const;

    /// Throws, naming the sprite, when there is none.
    const Sprite& GetSprite(std::string_view name) const;

    /// Sorted.
    std::vector<std::string> SpriteNames(Atlas atlas) const;

    /// Lets a renderer upload an atlas before it is first needed.
    const std::deque<Texture>& Pages(Atlas atlas) const { return Content(atlas).pages; }

private:
    struct AtlasContent {
        std::deque<Texture> pages;
        std::map<std::string, Sprite, std::less<>> sprites;
    };

    const AtlasContent& Content(Atlas atlas) const { return m_atlases[static_cast<std::size_t>(atlas)]; }
    void LoadAtlas(std::string_view name, AtlasContent& content) const;

    std::filesystem::path m_root;
    std::array<AtlasContent, kAtlasNames.size()> m_atlases;
};

}  // namespace engine
