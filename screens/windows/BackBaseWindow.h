#pragma once

#include "screens/windows/BaseWindow.h"

namespace game {

/// A window that the back key reaches, and beneath which the dim layer lies.
class BackBaseWindow : public BaseWindow {
public:
    virtual void BackButtonClick() = 0;
};

}  // namespace game
