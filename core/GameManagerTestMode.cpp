/*
 * Switches test modes on by the presence of folders under the marker root, and prepares the saved
 * game for them. `AdTest` and `ModeCheck` both need `SandBoxMode` first, so neither has an effect
 * without the sandbox folder. `ModeCheck` changes the saved game, writes it, and only then has the
 * stage items set up again.
 */
#include <filesystem>

#include "core/GameManager.h"
#include "core/PlayerAssetManager.h"
#include "core/Settings.h"
#include "core/save/GameDataSave.h"
#include "core/tables/TableDataManager.h"
#include "engine/base/Log.h"
#include "screens/map/StageItemManager.h"

namespace game {
namespace {

constexpr int kGrantedStars = 100;
constexpr int kGrantedReserveCoins = 5000;
constexpr int kFullStars = 3;

bool HasMarker(const std::filesystem::path& folder) {
    std::error_code unreadable;
    const std::filesystem::path root = Settings::Current().markers.root;
    // An empty folder name must be refused, as joining it to the root would test the root itself.
    // With the error code passed in, a failed lookup counts as no folder instead of throwing.
    return !root.empty() && !folder.empty() && std::filesystem::is_directory(root / folder, unreadable);
}

/// The highest stage after which a folder inside the stage marker is named, or else the last one.
int StageToUnlock(int lastStage) {
    const std::filesystem::path marker = Settings::Current().markers.stage;
    // Counts down so that the highest folder wins: with folders 12 and 40 the result is 40.
    for (int stage = lastStage; stage >= 1; --stage) {
        if (HasMarker(marker / std::to_string(stage))) return stage;
    }
    return lastStage;
}

}  // namespace

bool GameManager::SandBoxMode() {
    if (!HasMarker(Settings::Current().markers.sandbox)) return false;
    Log::Info("Sandbox mode is on");
    return true;
}

bool GameManager::AdTest() {
    if (!SandBoxMode() || !HasMarker(Settings::Current().markers.adTest)) return false;
    Log::Info("AdTest");
    return true;
}

bool GameManager::ModeCheck() {
    if (!SandBoxMode() || !HasMarker(Settings::Current().markers.stage)) return false;
    Log::Info("ModeCheck");
    PlayerAssetManager& wealth = *PlayerAssetManager::Instance();
    wealth.AddStar(kGrantedStars);
    wealth.AddReservesCoin(kGrantedReserveCoins);

    StageItemManager& stages = *StageItemManager::Instance();
    const int last = StageToUnlock(stages.LastStage);
    // Stops before the stage to unlock: for 40, stages 1 to 39 get three stars and 40 becomes the
    // current stage.
    for (int stage = 1; stage < last; ++stage) {
        StageSaveData& record = m_GameData->SSD_GetData(stage);
        record.m_bestScore = 0;
        record.m_bestStartCnt = kFullStars;
        if (TableDataManager::Instance()->GetBackgroundObject(stage)) m_GameData->gameAsset.BackgroundStage = stage;
    }
    for (int slot = 0; slot < PlayerAssetManager::ITEM_IDX_MAX; ++slot) m_GameData->gameAsset.SetItemCover(slot, false);
    m_GameData->gameInfo.currentStage = last;
    GameDataSave(*m_GameData).SavePlayerPrefs();
    stages.Init(true);
    return true;
}

}  // namespace game
