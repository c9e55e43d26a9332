#pragma once

#include "board/panels/ground/MaskingPanel.h"

namespace game {

/// A hole out of which new pieces come, as they do over the board's edge.
class CreatorEmptyPanel final : public MaskingPanel {};

}  // namespace game
