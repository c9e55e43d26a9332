/*
 * Finds the running program's resource folder and serves files and sprites from it. Construction
 * reads each atlas's JSON list into `m_atlases`: pages become textures that know their path and
 * sides, and sprites point back at their page. After that, sprite queries are lookups in those
 * maps, while file queries go to the disk once `StaysInside` has accepted the path. The throwing
 * methods are thin layers over those that return nothing.
 */
#include "engine/resources/Resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/resources/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Judged by the path's parts alone, without the disk: "a/../b" is refused although it would stay
// inside, while a name such as "a..b" passes.
bool StaysInside(const fs::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

Sprite ReadSprite(const std::string& name, const nlohmann::json& entry, const Texture& page) {
    const auto [x, y, width, height] = entry.at("pixels").get<std::array<float, 4>>();
    const auto [left, top, right, bottom] = entry.at("slice").get<std::array<float, 4>>();
    const auto size = entry.at("size").get<std::array<float, 2>>();
    const Vec2 pageSize(page.Width(), page.Height());
    // The list counts pixels from the top, but `uv.min` is the bottom left corner, so the y values
    // swap. On a 100 by 200 page, pixels 10, 20, 30, 40 give a min of (0.1, 0.3) and a max of
    // (0.4, 0.1).
    return {.name = name,
            .texture = &page,
            .uv = {Vec2(x, y + height) / pageSize, Vec2(x + width, y) / pageSize},
            .size = {size[0], size[1]},
            .slice = {left, top, right, bottom}};
}

}  // namespace

fs::path Resources::Locate() {
    // Two steps up from the executable: /opt/game/bin/run gives /opt/game.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path built = prefix / "resources";
    const fs::path installed = prefix / CRUMBFALL_INSTALLED_RESOURCES;
    if (fs::is_directory(installed)) return installed;
    if (fs::is_directory(built)) return built;
    throw std::runtime_error(fmt::format("the resources are in neither {} nor {}; build or install the game again",
                                         built.string(), installed.string()));
}

Resources::Resources(fs::path root) : m_root(std::move(root)) {
    // The index must match the order of `Atlas`, because `Content` turns the enum value into a
    // position in `m_atlases`.
    for (std::size_t i = 0; i < kAtlasNames.size(); ++i) LoadAtlas(kAtlasNames[i], m_atlases[i]);
}

void Resources::LoadAtlas(std::string_view name, AtlasContent& content) const {
    const std::string path = fmt::format("Art/{}.json", name);
    const auto text = TryRead(path);
    if (!text) return;
    try {
        for (const auto& page : nlohmann::json::parse(*text)) {
            // Sprites keep the address of this texture, and a deque does not move its elements
            // when more are appended; a vector would leave them dangling.
            const Texture& texture =
                content.pages.emplace_back(m_root / page.at("file").get<std::string>(), page.at("width").get<int>(),
                                           page.at("height").get<int>(), page.at("repeats").get<bool>());
            for (const auto& [sprite, entry] : page.at("sprites").items()) {
                // When a name occurs twice in one atlas, `emplace` keeps the first sprite.
                content.sprites.emplace(sprite, ReadSprite(sprite, entry, texture));
            }
        }
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", (m_root / path).string(), error.what()));
    }
}

bool Resources::Exists(std::string_view path) const {
    std::error_code ignored;
    return StaysInside(path) && fs::is_regular_file(m_root / path, ignored);
}

std::optional<std::string> Resources::TryRead(std::string_view path) const {
    return StaysInside(path) ? TryReadFile(m_root / path) : std::nullopt;
}

std::string Resources::Read(std::string_view path) const {
    if (auto bytes = TryRead(path)) return std::move(*bytes);
    throw std::runtime_error(fmt::format("there is no resource \"{}\" in {}", path, m_root.string()));
}

std::vector<std::string> Resources::List(std::string_view folder) const {
    std::vector<std::string> paths;
    if (!StaysInside(folder)) return paths;
    std::error_code absent;
    // If the folder cannot be opened, the iterator equals the end and the list stays empty.
    for (const auto& entry : fs::recursive_directory_iterator(m_root / folder, absent)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(m_root).generic_string());
    }
    // Directory order is unspecified, so sorting makes the result the same on every machine.
    std::ranges::sort(paths);
    return paths;
}

const Sprite* Resources::FindSprite(std::string_view name) const {
    for (const Atlas atlas : {Atlas::Interface, Atlas::Match, Atlas::Backdrops}) {
        // A name that two atlases share resolves to the earlier one in this order.
        if (const Sprite* sprite = FindSprite(atlas, name)) return sprite;
    }
    return nullptr;
}

const Sprite* Resources::FindSprite(Atlas atlas, std::string_view name) const {
    const auto& sprites = Content(atlas).sprites;
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : &found->second;
}

const Sprite& Resources::GetSprite(std::string_view name) const {
    if (const Sprite* sprite = FindSprite(name)) return *sprite;
    throw std::runtime_error(fmt::format("there is no sprite \"{}\"; draw it under Assets/Art", name));
}

std::vector<std::string> Resources::SpriteNames(Atlas atlas) const {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : Content(atlas).sprites) names.push_back(name);
    return names;
}

}  // namespace engine
