#pragma once

#include "core/Enums.h"
#include "core/Prelude.h"

namespace game {

/// The root of the screen that belongs to one game state. The game manager finds every root of the scene by itself.
class UI_Base : public Component {
public:
    explicit UI_Base(GAMESTATE state) : m_GameState(state) {}

    const GAMESTATE m_GameState;

    /// The root has just been activated as the live one.
    virtual void StartUI() = 0;
    /// The root is about to be deactivated, or is being destroyed with its scene.
    virtual void EndUI() = 0;

protected:
    void OnDestroy() override { EndUI(); }
};

}  // namespace game
