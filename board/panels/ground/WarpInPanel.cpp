/*
 * Registers the entrance; its behaviour comes from WarpPanel.
 */
#include "board/panels/ground/WarpInPanel.h"

namespace game {

REGISTER_COMPONENT(WarpInPanel);

}  // namespace game
