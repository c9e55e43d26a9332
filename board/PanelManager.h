#pragma once

#include <span>
#include <string_view>

#include "board/panels/Panel.h"
#include "core/Prelude.h"

namespace game {

/// One row of the panel table.
struct PanelObj {
    PanelType m_PanelType;
    std::string_view m_PanelObj;  ///< The template's name in Templates/Panels.
    PanelTraits traits;
};

/// The panel factory: it knows every kind's template, flags and score.
class PanelManager final : public Component, public SingleInstance<PanelManager> {
public:
    static const std::span<const PanelObj> List_Panel;

    /// A pooled panel, which the caller places and then gives `Init`. Null for a kind that the table lacks.
    Panel* CreatePanel(PanelType type, Node& parentBoard);
    /// A kind's flags and score, without making one. Null for a kind that the table lacks.
    static const PanelTraits* GetPanelInfo(PanelType type);
};

}  // namespace game
