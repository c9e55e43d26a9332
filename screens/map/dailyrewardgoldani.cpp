#include "screens/map/dailyrewardgoldani.h"

namespace game {

// A template's key for a component starts with a capital.
using DailyRewardGoldAni = dailyrewardgoldani;
REGISTER_COMPONENT(DailyRewardGoldAni);

}  // namespace game
