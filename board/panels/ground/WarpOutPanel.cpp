/*
 * Registers the exit; its behaviour comes from WarpPanel.
 */
#include "board/panels/ground/WarpOutPanel.h"

namespace game {

REGISTER_COMPONENT(WarpOutPanel);

}  // namespace game
