#pragma once

#include "screens/windows/closing/IAniWindow.h"

namespace game {

/// Closes a window that stands over another one, towards the top of the screen.
class Child final : public IAniWindow {
public:
    Child() : IAniWindow("TO_TOP") {}

    void Popup_pop() { EndAni("TO_TOP"); }

protected:
    void OnCreate() override;
};

}  // namespace game
