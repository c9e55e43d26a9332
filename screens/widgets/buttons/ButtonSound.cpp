/*
 * Hooks the sound to the node's `Button` at creation; the button is required only when there is a
 * clip to play.
 */
#include "screens/widgets/buttons/ButtonSound.h"

#include "core/sound/SoundManager.h"
#include "engine/ui/Button.h"

namespace game {

REGISTER_COMPONENT(ButtonSound);

void ButtonSound::OnCreate() {
    if (m_clip.empty()) return;
    node().Require<Button>().clicked.Subscribe(this, [this] { SoundManager::Instance()->PlayEffect(m_clip); });
}

}  // namespace game
