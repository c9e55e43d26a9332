/*
 * Turns the sprite a little further each update, with `fmod` keeping the angle within one turn.
 */
#include "board/panels/blockers/IceCreamCreatorPanel.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

REGISTER_COMPONENT(IceCreamCreatorPanel);

void IceCreamCreatorPanel::Update() {
    float& angle = m_SpriteRender->node().rotation;
    angle = std::fmod(angle - m_Speed * Time::kStep, 360.f);
}

}  // namespace game
