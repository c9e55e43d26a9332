/*
 * Adds a cancel button with its own action to the one-button window. Cancelling goes through
 * `CloseWith`, as OK does, so that its action can also open the window anew.
 */
#include "screens/windows/dialogs/TwoButtonWindow.h"

#include "screens/windows/WindowManager.h"

namespace game {

REGISTER_COMPONENT(TwoButtonWindow);

void TwoButtonWindow::SetUI(int titleIndex, int noticeIndex, int count, std::string_view imageName, Action oKAction,
                            Action closeAction) {
    m_closeButtonAction = std::move(closeAction);
    SetUI(titleIndex, noticeIndex, count, imageName, std::move(oKAction));
}

void TwoButtonWindow::OnCloseClickButton() {
    // Dropped, so that the refused action does not linger in the closed window.
    m_oKButtonAction = nullptr;
    CloseWith(m_closeButtonAction);
}

void TwoButtonWindow::OnCreate() {
    OneButtonWindow::OnCreate();
    Bind("cancel", &TwoButtonWindow::OnCloseClickButton);
}

void TwoButtonWindow::OnDisable() {
    OneButtonWindow::OnDisable();
    const WindowManager& windows = *WindowManager::Instance();
    // The base class may just have freed the board, which these windows still need blocked.
    if (windows.IsActive(WindowIds::one_button_window) || windows.IsActive(WindowIds::shop_window)) BlockBoard(true);
}

}  // namespace game
