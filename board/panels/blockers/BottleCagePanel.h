#pragma once

#include "board/panels/Panel.h"

namespace game {

/// A cage over a piece that only keys open.
class BottleCagePanel final : public Panel {};

}  // namespace game
