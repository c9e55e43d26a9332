#pragma once

#include "board/pieces/CountedItem.h"

namespace game {

/// A coloured piece that, when it bursts, opens one lock of every bottle cage on the board.
class KeyItem final : public CountedItem<KeyItem> {
public:
    void Brust(Action complete) override;
};

}  // namespace game
