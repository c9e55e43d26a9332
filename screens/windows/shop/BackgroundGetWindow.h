#pragma once

#include <string_view>

#include "screens/windows/BackBaseWindow.h"

namespace game {

/// Announces a decoration that the player has won.
class BackgroundGetWindow final : public BackBaseWindow {
public:
    void OnInit() override {}
    void BackButtonClick() override { Close(); }
    void EXitClick() { Close(); }
    void SetUI(std::string_view sprite);

protected:
    void OnCreate() override;

private:
    Image* m_image = nullptr;
};

}  // namespace game
