#include "screens/widgets/AtlasManager.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"

namespace game {

REGISTER_COMPONENT(AtlasManager);

const Sprite* AtlasManager::GetSprite(std::string_view spriteName) const {
    return Engine::Current().resources().FindSprite(spriteName);
}

}  // namespace game
