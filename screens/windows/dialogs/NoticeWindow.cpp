/*
 * Shows a message that its opener supplies through `notice_setting`, as `OnInit` fills in the
 * title alone.
 */
#include "screens/windows/dialogs/NoticeWindow.h"

#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(NoticeWindow);

void NoticeWindow::OnInit() {
    constexpr int kTitleText = 190;
    m_titleTtxt->SetText(Localized(kTitleText));
}

void NoticeWindow::notice_setting(std::string_view notice, Action action) {
    m_noticeTxt->SetText(notice);
    // Replaced even by an empty action, so that an earlier one cannot run under a new message.
    m_clickAction = std::move(action);
}

void NoticeWindow::ButtonClick() {
    const Action action = m_clickAction;  // It may set up the next notice.
    // Closing after the action would shut a notice that the action had just opened.
    Close();
    if (action) action();
}

void NoticeWindow::OnCreate() {
    m_titleTtxt = &Label("title");
    m_noticeTxt = &Label("message");
    Bind("ok", &NoticeWindow::ButtonClick);
    Bind("close", &NoticeWindow::ExitClick);
}

}  // namespace game
