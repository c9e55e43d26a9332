/*
 * Finds fonts by name, loads each on first request and remembers the outcome, even when there is
 * no such font. Load matches the files listed in the resource with those installed on the system,
 * and gets each typeface from Share, so that fonts with the same file and tuning use the same one.
 */
#include "engine/text/Fonts.h"

#include <fmt/format.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/base/ClassWide.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Systems sort font files into different sub-folders, but agree on their names.
std::map<std::string, fs::path> ListInstalledFonts() {
    std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) folders.push_back(fs::path(home) / ".local/share/fonts");

    std::map<std::string, fs::path> files;
    for (const fs::path& folder : folders) {
        std::error_code error;
        fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
        // A folder that does not exist sets the error and is passed over without an exception.
        for (; !error && entry != end(entry); entry.increment(error)) {
            // The first file of a name wins, so the system's folders go before the one in the home
            // directory.
            files.try_emplace(entry->path().filename(), entry->path());
        }
    }
    return files;
}

}  // namespace

Fonts& Fonts::Current() {
    static PerEngine<std::unique_ptr<Fonts>> fonts;
    if (!*fonts) *fonts = std::make_unique<Fonts>(Engine::Current().resources());
    return **fonts;
}

const Font* Fonts::Find(std::string_view name) {
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so nothing is cut. "ui/Title"
    // becomes "Title".
    name.remove_prefix(name.rfind('/') + 1);
    auto entry = m_fonts.find(name);
    if (entry == m_fonts.end()) entry = m_fonts.emplace(name, Load(std::string(name))).first;
    return entry->second ? &*entry->second : nullptr;
}

std::optional<Font> Fonts::Load(const std::string& name) {
    const std::string path = fmt::format("Fonts/{}.json", name);
    const auto text = m_resources.TryRead(path);
    if (!text) return std::nullopt;

    // The folders are walked once per process; fonts installed later are not seen.
    static const auto installed = ListInstalledFonts();
    std::vector<Typeface*> faces;
    try {
        const auto list = nlohmann::json::parse(*text);
        for (const auto& face : list.at("faces")) {
            const auto file = installed.find(face.at("file").get<std::string>());
            if (file == installed.end()) continue;
            faces.push_back(&Share(file->second, {face.value("scale", 1.f), face.value("weight", 0.f)}));
        }
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("{} is not a list of typefaces: {}", path, error.what()));
    }
    if (faces.empty()) return std::nullopt;
    // The font keeps a reference to m_language, so a later SetLanguage reaches it as well.
    return Font(name, std::move(faces), m_language);
}

Typeface& Fonts::Share(const fs::path& file, Typeface::Tuning tuning) {
    const auto known = std::ranges::find_if(m_faces, [&](const Typeface& face) { return face.Is(file, tuning); });
    // Fonts hold pointers to these typefaces, and a deque does not move its elements when it grows
    // at the end.
    return known != m_faces.end() ? *known : m_faces.emplace_back(file, tuning, m_atlas);
}

}  // namespace engine
