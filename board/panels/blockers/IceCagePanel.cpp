/*
 * Sets up a `LayeredPanel` with the effect, sound and goal kind of the ice cage.
 */
#include "board/panels/blockers/IceCagePanel.h"

#include "abilities/effects/EffectManager.h"

namespace game {

REGISTER_COMPONENT(IceCagePanel);

IceCagePanel::IceCagePanel()
    : LayeredPanel({.effect = &EffectManager::IceCageEffect, .sound = "ice_crush", .goalKind = MissionKind::IceCage}) {}

}  // namespace game
