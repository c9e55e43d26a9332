/*
 * Registers the panel; its behaviour comes from MaskingPanel.
 */
#include "board/panels/ground/EmptyPanel.h"

namespace game {

REGISTER_COMPONENT(EmptyPanel);

}  // namespace game
