/*
 * Declares the quit question, whose buttons either save and leave, continue the game or open a
 * link; its labels stay null until OnCreate binds them.
 */
#pragma once

#include "screens/windows/BackBaseWindow.h"

namespace game {

/// Asks before the application quits.
class GameQuitWindow final : public BackBaseWindow {
public:
    void OnInit() override;
    void BackButtonClick() override;

    void GameQuit();
    void KeepPlay();
    void OnMoreGameClick();

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Text* m_title = nullptr;
    Text* m_info = nullptr;
    Text* m_quit = nullptr;
    Text* m_keepGame = nullptr;
};

}  // namespace game
