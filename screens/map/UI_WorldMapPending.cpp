#include "screens/map/UI_WorldMap.h"

namespace game {

REGISTER_COMPONENT(UI_WorldMap);

}  // namespace game
