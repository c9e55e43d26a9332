#pragma once

#include "board/pieces/special/GlowingItem.h"

namespace game {

/// A piece that clears its row, its column or its diagonals, as its kind says. It is done as soon as it has fired; the
/// lanes run on without it.
class LineItem : public GlowingItem {
public:
    void Brust(Action complete) override;
    bool CheckCombine(ItemType combinetype) const override;
    void CombineBrust(ItemType combinetype, Action complete) override;
    void MissionApply() override;
    /// Its light starts afresh in the new colour, and on that colour's part of its sheet.
    void SetColor(ColorType color) override;
};

class LineXItem final : public LineItem {};
class LineYItem final : public LineItem {};
class LineCItem final : public LineItem {};

}  // namespace game
