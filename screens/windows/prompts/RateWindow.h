#pragma once

#include "screens/windows/BackBaseWindow.h"

namespace game {

/// Asks the player to rate the game. Once they have agreed it is not shown again.
class RateWindow final : public BackBaseWindow {
public:
    void OnInit() override;

    void moveToRate();
    void ExitClick() { Close(); }
    void BackButtonClick() override { Close(); }

protected:
    void OnCreate() override;

private:
    Text* m_title = nullptr;
    Text* m_info = nullptr;
    Text* m_btnTxt = nullptr;
};

}  // namespace game
