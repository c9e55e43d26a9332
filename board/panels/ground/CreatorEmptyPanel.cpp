/*
 * Registers the panel; its behaviour comes from MaskingPanel.
 */
#include "board/panels/ground/CreatorEmptyPanel.h"

namespace game {

REGISTER_COMPONENT(CreatorEmptyPanel);

}  // namespace game
