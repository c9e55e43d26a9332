/*
 * Sets up a `LayeredPanel` for ice cream, which names a goal type as well as a goal kind and
 * switches on `safeInBottle`.
 */
#include "board/panels/blockers/IceCreamPanel.h"

#include "abilities/effects/EffectManager.h"

namespace game {

REGISTER_COMPONENT(IceCreamPanel);

IceCreamPanel::IceCreamPanel()
    : LayeredPanel({.effect = &EffectManager::IceCreamEffect,
                    .sound = "icecream_removed",
                    .goalType = MissionType::IceCream,
                    .goalKind = MissionKind::IceCream,
                    .safeInBottle = true}) {}

}  // namespace game
