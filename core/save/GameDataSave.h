#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/GameData.h"

namespace game {

/// The whole of a player's progress in one record, as it travels to and from the cloud.
struct GameDataSave {
    std::optional<GameData> gameData;
    std::vector<StageSaveData> stageSaveDatas;

    GameDataSave() = default;
    /// Takes every stage up to the current one, whether or not `live` had read its record yet.
    explicit GameDataSave(GameData& live);

    /// None, and logged, when the text is not such a record. Even one that is may lack `gameData`.
    static std::optional<GameDataSave> FromJson(std::string_view text);
    std::string ToJson() const;

    /// Puts everything into the encrypted store in one write; the caller then reloads the live record. Without
    /// `gameData` nothing is stored.
    void SavePlayerPrefs() const;
};

}  // namespace game
