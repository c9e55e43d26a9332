#pragma once

#include "board/panels/InertPanel.h"

namespace game {

/// An unbreakable churn from which ice cream grows.
class IceCreamCreatorPanel final : public InertPanel {
public:
    static inline PerScene<int> m_Count;  ///< How many are on the board.

protected:
    void OnEnable() override { ++*m_Count; }
    void OnDisable() override { --*m_Count; }
    void Update() override;

private:
    static constexpr float m_Speed = 300;  ///< Degrees a second, clockwise.
};

}  // namespace game
