#include "screens/map/dailyrewardgoldani.h"

namespace game {

REGISTER_COMPONENT(dailyrewardgoldani);

}  // namespace game
