#pragma once

#include "screens/windows/BackBaseWindow.h"

namespace game {

/// Interrupts a stage, to switch sound and music, play on, start again or leave.
class PauseWindow final : public BackBaseWindow {
public:
    void OnInit() override;
    void BackButtonClick() override;

    void EffectSoundSetting();
    void BGSoundSetting();
    void resumeClick();
    void Replay();
    void QuitClick();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void optionchk();

    Node* m_effectOff = nullptr;
    Node* m_effectOn = nullptr;
    Node* m_bgSoundOff = nullptr;
    Node* m_bgSoundOn = nullptr;
    bool isExit = false;  ///< The player is leaving the stage, so the top banner stays away.
};

}  // namespace game
