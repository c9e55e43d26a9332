#pragma once

#include "screens/windows/BaseWindow.h"

namespace game {

/// Keeps a player whose choices allow no advertising until they choose again or leave the game.
class ConsentWindow final : public BaseWindow {
public:
    void OnInit() override {}
    void SetConsentFormShow(Action show) { consentFormShow = std::move(show); }

    void OnConsent();
    void OnOut();

protected:
    void OnCreate() override;

private:
    Action consentFormShow;
};

}  // namespace game
