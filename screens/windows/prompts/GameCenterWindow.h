#pragma once

#include "screens/windows/BackBaseWindow.h"

namespace game {

/// The way to the platform's leaderboards and achievements, signing in first if need be.
class GameCenterWindow final : public BackBaseWindow {
public:
    void OnInit() override { PopUpSetting(); }
    void PopUpSetting();

    void GoToLeaderBoard();
    void GotoAhievement();
    void logout();
    void BackButtonClick() override { Close(); }

protected:
    void OnCreate() override;

private:
    Text* m_title = nullptr;
    Text* m_leaderboard = nullptr;
    Text* m_achievement = nullptr;
    Node* m_logout = nullptr;
    Text* m_logoutText = nullptr;
};

}  // namespace game
