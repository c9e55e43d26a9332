#pragma once

#include "board/panels/ground/MaskingPanel.h"

namespace game {

/// A hole in the playing field. Pieces fall straight through it.
class EmptyPanel final : public MaskingPanel {};

}  // namespace game
