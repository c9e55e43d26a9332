#pragma once

#include "board/pieces/special/GlowingItem.h"

namespace game {

/// Blasts the cells around it. It is the piece that fires when it is combined with any lesser special piece.
class BombItem final : public GlowingItem {
public:
    static constexpr int kRange = 1;

    void Brust(Action complete) override;
    bool CheckCombine(ItemType combinetype) const override;
    void CombineBrust(ItemType combinetype, Action complete) override;
    void MissionApply() override;
};

}  // namespace game
