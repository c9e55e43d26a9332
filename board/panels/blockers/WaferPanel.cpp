/*
 * Sets up a layered floor whose layers count under its own goal type, Wafer, instead of the
 * default OrderN.
 */
#include "board/panels/blockers/WaferPanel.h"

#include "abilities/effects/EffectManager.h"

namespace game {

REGISTER_COMPONENT(WaferPanel);

WaferPanel::WaferPanel()
    : LayeredPanel({.effect = &EffectManager::WaferEffect,
                    .sound = "w_crush",
                    .goalType = MissionType::Wafer,
                    .goalKind = MissionKind::Wafer}) {}

}  // namespace game
