#pragma once

#include "board/pieces/Item.h"

namespace game {

/// Base of the pieces into which bonus time turns the moves that are left. Each scores more than the one before.
///
/// Template key: `m_SpriteRotate`.
class BonusItem : public Item {
public:
    bool m_SpriteRotate = false;  ///< It arrives with a spin.

    void Init(Board* board, ItemType type, ColorType color) override;
    /// Raises the multiplier for the next one.
    int GetDestoryScore(bool combo) override;

protected:
    void Configure(const Props& props) override;
};

/// Bursts its four straight neighbours.
class BonusBombItem final : public BonusItem {
public:
    void Brust(Action complete) override;
};

/// Bursts its four diagonal neighbours.
class BonusCrossItem final : public BonusItem {
public:
    void Brust(Action complete) override;
};

}  // namespace game
