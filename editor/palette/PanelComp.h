#pragma once

#include "core/Enums.h"
#include "editor/palette/Comp.h"

namespace game {

enum class PanelSort { B_Default, B_Bottom, I_Back, I_Front, B_Upper };

/// A panel of one kind and defence in the palette. Template keys: `kind`, `defence`, `sort`, `value`.
class PanelComp final : public Comp {
public:
    PanelComp() : Comp(CompType::Panel) {}

    PanelType m_PanelType = PanelType::Default_Full;
    PanelSort m_PanelSort = PanelSort::B_Default;  ///< A label only: the kind decides the layer.
    int Defence = -1;
    int Value = 0;  ///< A label only: each cell keeps its own warp number and stele anchor.

    /// Also writes the kind's name into the child "Text", if there is one.
    void Init() override;

protected:
    void Configure(const Props& props) override;
};

}  // namespace game
