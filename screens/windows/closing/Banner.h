#pragma once

#include "screens/windows/closing/IAniWindow.h"

namespace game {

/// Closes a window towards the bottom of the screen.
class Banner final : public IAniWindow {
public:
    Banner() : IAniWindow("TO_BOTTOM") {}

    void Popup_pop() { EndAni("TO_BOTTOM"); }

protected:
    void OnCreate() override;
};

}  // namespace game
