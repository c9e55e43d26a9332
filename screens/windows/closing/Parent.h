#pragma once

#include "screens/windows/closing/IAniWindow.h"

namespace game {

/// Closes a main window towards the bottom of the screen, with one ending for the world map and one for the board.
class Parent final : public IAniWindow {
public:
    Parent() : IAniWindow("TO_BOTTOM") {}

    void Popup_pop_WorldMap() { EndAni("TO_BOTTOM"); }
    void Popup_pop_Game() { EndAni("COMEBACK_GAME"); }

protected:
    void OnCreate() override;
};

}  // namespace game
