#pragma once

#include <filesystem>
#include <string>

/// What the game asks of the desktop around it. None of it needs a window.
namespace engine::desktop {

/// The application's own folder among the user's data, made if need be. Throws when there can be none.
std::filesystem::path UserDataFolder(const std::string& application);

/// Opens a web or mail address in the user's own program, and says whether it could: false also where the desktop has
/// no program for links. Any other kind of address might run a local file, and is refused.
bool OpenLink(const std::string& address);

/// Such as "en", "pt_BR" or "zh_TW"; "en" when the system names none.
std::string SystemLanguage();

}  // namespace engine::desktop
