/*
 * Sets up a `LayeredPanel` with the effect, sound and goal of bread, and switches on `shakes` and
 * `safeInBottle`.
 */
#include "board/panels/blockers/BreadPanel.h"

#include "abilities/effects/EffectManager.h"

namespace game {

REGISTER_COMPONENT(BreadPanel);

BreadPanel::BreadPanel()
    : LayeredPanel({.effect = &EffectManager::BreadEffect,
                    .sound = "bread_destroy",
                    .goalKind = MissionKind::Bread,
                    .shakes = true,
                    .safeInBottle = true}) {}

}  // namespace game
