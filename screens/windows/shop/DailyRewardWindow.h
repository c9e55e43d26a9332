#pragma once

#include "screens/windows/BackBaseWindow.h"

namespace game {

/// The day's random gift. It is granted and recorded as the window opens, so there is no way to miss it.
class DailyRewardWindow final : public BackBaseWindow {
public:
    void OnInit() override;
    void BackButtonClick() override { Close(); }

protected:
    void OnCreate() override;

private:
    void DailyRewardSetting();

    Text* m_title = nullptr;
    Image* m_dailyRewardSpr = nullptr;
    const Sprite* m_templateSprite = nullptr;  ///< Shown when the day's row names nothing that can be given.
    Text* m_dailyRewardLabel = nullptr;
    Text* m_button = nullptr;
};

}  // namespace game
