#pragma once

#include "board/pieces/CountedItem.h"

namespace game {

/// A collectable piece that matches nothing, and goes with any burst next to it.
class DonutItem final : public CountedItem<DonutItem> {
public:
    void Brust(Action complete) override;
    void MissionApply() override;
};

}  // namespace game
