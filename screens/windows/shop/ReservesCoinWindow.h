#pragma once

#include "screens/windows/BackBaseWindow.h"

namespace game {

/// The piggy bank, which new stars fill and which can be bought once it is full.
class ReservesCoinWindow final : public BackBaseWindow {
public:
    void OnInit() override;
    void BackButtonClick() override { Close(); }
    void ButtonClick();

protected:
    void OnCreate() override;

private:
    Text* m_btnLabel = nullptr;
    Text* m_noticLabel = nullptr;
    Text* m_CoinLabel = nullptr;
    Button* m_button = nullptr;
    Image* m_pig = nullptr;
    Image* m_level = nullptr;
};

}  // namespace game
