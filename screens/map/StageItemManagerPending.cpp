/*
 * Init here only sets the highest cleared stage from the saved one: a currentStage of 8 gives 7.
 */
#include "core/GameManager.h"
#include "screens/map/StageItemManager.h"

namespace game {

REGISTER_COMPONENT(StageItemManager);

void StageItemManager::Init(bool) {
    CompleteStage = GameManager::Instance()->m_GameData->gameInfo.currentStage - 1;
}

}  // namespace game
