#pragma once

#include "screens/UI_Base.h"

namespace game {

/// The title screen with its loading bar, shown during start-up only. Template key: `maxProcess`.
class UI_Main final : public UI_Base, public SingleInstance<UI_Main> {
public:
    UI_Main() : UI_Base(GAMESTATE::Main) {}

    void StartUI() override {}
    void EndUI() override {}

    /// Shows the bar, empty.
    void ProgressLoading();
    /// One more step of start-up is done.
    void ProgressState();
    /// Hides the bar, starts the music and leaves for the first screen.
    void ProgressLoadingEnd();
    /// To the world map or, on the very first play, straight into stage 1.
    void ChanageState();
    void ProgresstxtDisplay() {}

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;

private:
    void ShowBar(bool shown);

    Image* Progress_bar = nullptr;
    Image* Progress_barbg = nullptr;
    int m_MaxProcess = 10;
    int m_Process = 0;
};

}  // namespace game
