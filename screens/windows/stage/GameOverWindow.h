#pragma once

#include "screens/windows/BackBaseWindow.h"

namespace game {

/// Ends a lost stage, with the choice of trying it again or going back to the map.
class GameOverWindow final : public BackBaseWindow {
public:
    void OnInit() override;
    void BackButtonClick() override;

    void ReplayClick();
    void GameOverExit();

protected:
    void OnCreate() override;

private:
    Text* m_title = nullptr;
    Text* m_infoTxt = nullptr;
};

}  // namespace game
