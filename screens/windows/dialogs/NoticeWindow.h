#pragma once

#include "screens/windows/BackBaseWindow.h"

namespace game {

/// A message with one button, which may lead on to something.
class NoticeWindow final : public BackBaseWindow {
public:
    void OnInit() override;
    void notice_setting(std::string_view notice, Action action = nullptr);

    void ButtonClick();
    void ExitClick() { Close(); }
    void BackButtonClick() override { Close(); }

protected:
    void OnCreate() override;

private:
    Text* m_noticeTxt = nullptr;
    Text* m_titleTtxt = nullptr;
    Action m_clickAction;
};

}  // namespace game
