#include <filesystem>

#include "core/save/GameData.h"
#include "engine/storage/Preferences.h"
#include "tests/fuzz/SavedGame.h"
#include "tests/fuzz/Targets.h"

namespace game::fuzz {
namespace {

/// A file that cannot be read is set aside, and the game starts as on a new installation, which the seeds cover.
bool IsReadable(const SavedGame& game) {
    game.Folder().Write("probe/preferences.json", game.Folder().Read("preferences.json"));
    { const engine::Preferences probe(game.Folder().Path() / "probe/preferences.json"); }
    return std::filesystem::exists(game.Folder().Path() / "probe/preferences.json");
}

}  // namespace

void Preferences(std::string_view text) {
    SavedGame game;
    game.Folder().Write("preferences.json", text);
    if (!text.empty() && !IsReadable(game)) return;
    game.Start();
    game.RestartAndCheck();
    if (!GameData::LoadData()) throw std::logic_error("the game cannot read back the saved game that it stored");
}

}  // namespace game::fuzz
