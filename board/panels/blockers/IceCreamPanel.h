#pragma once

#include "board/panels/blockers/LayeredPanel.h"

namespace game {

/// A block that spreads over a neighbouring piece after moves in which none of its kind was hit.
class IceCreamPanel final : public LayeredPanel {
public:
    static inline PerScene<int> m_Count;           ///< How many are on the board.
    static inline PerScene<bool> m_IceCreamBrust;  ///< One has been hit since the ice-cream step last looked.

    IceCreamPanel();

protected:
    void OnEnable() override { ++*m_Count; }
    void OnDisable() override { --*m_Count; }
    void OnLayerLost() override { *m_IceCreamBrust = true; }
};

}  // namespace game
