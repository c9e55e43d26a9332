#pragma once

#include "screens/windows/dialogs/OneButtonWindow.h"

namespace game {

/// The one-button window with a second button that cancels, as the back key does.
class TwoButtonWindow final : public OneButtonWindow {
public:
    using OneButtonWindow::SetUI;
    void SetUI(int titleIndex, int noticeIndex, int count, std::string_view imageName, Action oKAction,
               Action closeAction);

    void OnCloseClickButton();
    void BackButtonClick() override { OnCloseClickButton(); }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    Action m_closeButtonAction;
};

}  // namespace game
