#include "core/save/GameData.h"
#include "tests/fuzz/SavedGame.h"
#include "tests/fuzz/Targets.h"

namespace game::fuzz {

void Preferences(std::string_view text) {
    SavedGame game;
    game.Folder().Write("preferences.json", text);
    game.Start();
    game.RestartAndCheck();
    if (!GameData::LoadData()) throw std::logic_error("the game cannot read back the saved game that it stored");
}

}  // namespace game::fuzz
