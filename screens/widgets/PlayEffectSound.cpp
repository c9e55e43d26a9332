/*
 * Plays the configured clip through the sound manager each time the component is enabled.
 */
#include "screens/widgets/PlayEffectSound.h"

#include "core/sound/SoundManager.h"

namespace game {

REGISTER_COMPONENT(PlayEffectSound);

void PlayEffectSound::OnEnable() {
    SoundManager::Instance()->PlayEffect(m_Clip);
}

}  // namespace game
