/*
 * Sets up a layered blocker whose layers count towards LollyCage under the default goal type,
 * OrderN.
 */
#include "board/panels/blockers/LollyCagePanel.h"

#include "abilities/effects/EffectManager.h"

namespace game {

REGISTER_COMPONENT(LollyCagePanel);

LollyCagePanel::LollyCagePanel()
    : LayeredPanel(
          {.effect = &EffectManager::LollyCageEffect, .sound = "cage_destroy", .goalKind = MissionKind::LollyCage}) {}

}  // namespace game
