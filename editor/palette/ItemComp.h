#pragma once

#include "core/Enums.h"
#include "editor/palette/Comp.h"

namespace game {

/// A piece of one kind and colour in the palette. Template keys: `kind`, `color`.
class ItemComp final : public Comp {
public:
    ItemComp() : Comp(CompType::Item) {}

    ItemType m_ItemType = ItemType::Normal;
    ColorType m_ColorType = ColorType::None;

protected:
    void Configure(const Props& props) override;
};

}  // namespace game
