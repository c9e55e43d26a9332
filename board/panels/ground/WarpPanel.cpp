/*
 * Sets a warp mouth's sprite and mask depth, and plays its sparkles.
 */
#include "board/panels/ground/WarpPanel.h"

#include "engine/render/ParticleSystem.h"
#include "screens/widgets/UIMask.h"

namespace game {

void WarpPanel::OnCreate() {
    Panel::OnCreate();
    Particle = &node().Child<ParticleSystem>("sparkles");
    m_mask = &node().Child<UIMask>("mask");
}

void WarpPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
    // The mask is a child, so the panel's own depth is taken off: with the panel at 0.5 and a
    // depth of 0.1, it gets -0.4.
    m_mask->node().position.z = m_maskDepth - node().position.z;
}

void WarpPanel::PlayEffect() {
    Particle->Play();
}

}  // namespace game
