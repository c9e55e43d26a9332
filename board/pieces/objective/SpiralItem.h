#pragma once

#include "board/pieces/CountedItem.h"

namespace game {

/// A coil of liquorice that matches nothing, and goes with any burst next to it.
class SpiralItem final : public CountedItem<SpiralItem> {
public:
    void Brust(Action complete) override;
    void MissionApply() override;
};

}  // namespace game
