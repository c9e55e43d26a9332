#include "engine/backend/Desktop.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>

#include <unistd.h>

#if defined(__unix__) && !defined(__APPLE__) && !defined(__ANDROID__)
#define CRUMBFALL_LINKS_BY_XDG_OPEN 1
#endif

namespace engine::desktop {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype([](T* memory) { SDL_free(memory); })>;

// Here SDL hands a link to "xdg-open", and reports success whether or not that program exists. So the search that
// starting it would make is made first, through the same folders.
bool HasLinkOpener() {
#ifdef CRUMBFALL_LINKS_BY_XDG_OPEN
    const char* path = std::getenv("PATH");
    std::string_view folders(path ? path : "/bin:/usr/bin");
    while (true) {
        const std::string_view folder = folders.substr(0, folders.find(':'));
        const std::filesystem::path program = std::filesystem::path(folder.empty() ? "." : folder) / "xdg-open";
        if (::access(program.c_str(), X_OK) == 0) return true;
        if (folder.size() == folders.size()) return false;
        folders.remove_prefix(folder.size() + 1);
    }
#else
    return true;
#endif
}

}  // namespace

std::filesystem::path UserDataFolder(const std::string& application) {
    // An empty setting means "not set", but SDL would take it for the file system's root.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && !*data) ::unsetenv("XDG_DATA_HOME");
    const SdlOwned<char> folder(SDL_GetPrefPath("", application.c_str()));
    if (!folder) throw std::runtime_error(fmt::format("There is no folder for saved games: {}", SDL_GetError()));
    return folder.get();
}

bool OpenLink(const std::string& address) {
    const bool safe =
        address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
    return safe && HasLinkOpener() && SDL_OpenURL(address.c_str()) == 0;
}

std::string SystemLanguage() {
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales());
    if (!locales || !locales->language) return "en";
    return locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
}

bool ShowErrorOffTerminal(const std::string& title, const std::string& message) {
    if (::isatty(STDERR_FILENO)) return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

}  // namespace engine::desktop
