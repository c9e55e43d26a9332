#pragma once

#include <filesystem>

namespace game {

class Problems;

/// Expands every template and notes those whose includes or parameters are wrong, or that name a sprite which is not
/// among the packed `resources`. Components' own keys are checked by the game, when it makes an instance.
void CheckTemplates(const std::filesystem::path& assets, const std::filesystem::path& resources, Problems& problems);

}  // namespace game
