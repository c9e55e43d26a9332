#pragma once

#include <string_view>

#include "screens/windows/BackBaseWindow.h"

namespace game {

/// The privacy policy and the terms, which the player accepts once or else leaves the game.
class AgreementWindow final : public BackBaseWindow {
public:
    /// The encrypted preference that is 1 once they are accepted.
    static constexpr std::string_view kAcceptedKey = "GamePlayAgreement";

    void OnInit() override;
    void SetUI(Action onComplete);

    void OnClickOk();
    void OnClickCancel();
    void BackButtonClick() override {}

protected:
    void OnCreate() override;

private:
    Action OnComplete;
    Text* uILabel = nullptr;
};

}  // namespace game
