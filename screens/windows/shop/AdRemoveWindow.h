#pragma once

#include "screens/windows/BackBaseWindow.h"

namespace game {

/// The offer to buy freedom from advertising.
class AdRemoveWindow final : public BackBaseWindow {
public:
    void OnInit() override;
    void BackButtonClick() override { Close(); }
    void EXitClick() { Close(); }
    void okbtnclick();

protected:
    void OnCreate() override;

private:
    Text* m_title = nullptr;
    Text* m_adFreeInfo = nullptr;
    Text* m_btnLabel = nullptr;
};

}  // namespace game
