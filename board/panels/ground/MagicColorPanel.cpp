/*
 * Replays a particle effect on request, and does nothing if the template has no particles.
 */
#include "board/panels/ground/MagicColorPanel.h"

#include "engine/render/ParticleSystem.h"

namespace game {

REGISTER_COMPONENT(MagicColorPanel);

void MagicColorPanel::OnCreate() {
    Panel::OnCreate();
    Shine = node().GetInChildren<ParticleSystem>();
}

void MagicColorPanel::PlayEffect() {
    if (!Shine) return;
    // Without the stop, a shine still running would not start over.
    Shine->Stop();
    Shine->Play();
}

}  // namespace game
