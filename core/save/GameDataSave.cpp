/*
 * Packs the main record and the stage records into one envelope, converts that to and from JSON,
 * and writes it into the store. Text that comes in is stripped of empty stage entries, converted
 * and then repaired, in that order, before a caller sees it.
 */
#include "core/save/GameDataSave.h"

#include "core/save/SaveJson.h"

namespace game {
namespace {

/// A hole in the list of stage records is no reason to refuse the rest.
void DropEmptyStageRecords(engine::Json& envelope) {
    const auto records = envelope.find("stageSaveDatas");
    if (records != envelope.end() && records->is_array())
        std::erase(records->get_ref<engine::Json::array_t&>(), nullptr);
}

}  // namespace

GameDataSave::GameDataSave(GameData& live) : gameData(live) {
    // Called for its side effect: it fills the map that the next loop copies. Records already read
    // for stages above the current one are copied too.
    for (int stage = 1; stage <= live.gameInfo.currentStage; ++stage) live.SSD_GetData(stage);
    for (const auto& [stage, record] : live.stageSaveDatas) stageSaveDatas.push_back(record);
}

std::optional<GameDataSave> GameDataSave::FromJson(std::string_view text) {
    try {
        engine::Json json = engine::ParseJson(text);
        DropEmptyStageRecords(json);
        GameDataSave envelope;
        engine::FromJson(json, envelope);
        if (envelope.gameData) envelope.gameData->Repair();
        for (StageSaveData& record : envelope.stageSaveDatas) record.Repair();
        return envelope;
    } catch (const engine::JsonError& error) {
        Debug::LogError(std::string("error Load Data GameDataSave ") + error.what());
        return std::nullopt;
    }
}

std::string GameDataSave::ToJson() const {
    return engine::ToJsonText(*this);
}

void GameDataSave::SavePlayerPrefs() const {
    if (!gameData) return;
    for (const StageSaveData& record : stageSaveDatas) {
        // The key comes from the record itself, not from its place in the list, so of two records
        // for one stage the later wins.
        SecurityPlayerPrefs::SetString(StageRecordKey(record.m_stageIdx), engine::ToJsonText(record));
    }
    gameData->SaveData();  // Writes the store, and with it the stages.
}

}  // namespace game
