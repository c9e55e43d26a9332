/*
 * Finds the stage's record by number; hold the reference only briefly.
 */
#include "screens/map/StageData.h"

#include "core/GameManager.h"

namespace game {

const StageSaveData& StageData::stageSaveData() const {
    return GameManager::Instance()->m_GameData->SSD_GetData(stageNum);
}

}  // namespace game
