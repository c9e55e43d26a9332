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

/// Shows why the program cannot go on in a box of its own, and returns once the player has closed it, when standard
/// error reaches no terminal: started from the desktop's menus, the player would never see that line. Says whether a
/// box was shown; there is none on a terminal, or without a display.
bool ShowErrorOffTerminal(const std::string& title, const std::string& message);

}  // namespace engine::desktop
