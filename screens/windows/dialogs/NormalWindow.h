#pragma once

#include "screens/windows/BackBaseWindow.h"

namespace game {

/// A window that only needs closing.
class NormalWindow final : public BackBaseWindow {
public:
    void OnInit() override {}
    void ExitClick() { Close(); }
    void BackButtonClick() override { Close(); }

protected:
    void OnCreate() override;
};

}  // namespace game
