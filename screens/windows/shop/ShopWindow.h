#pragma once

#include "screens/windows/BackBaseWindow.h"

namespace game {

class ShopWindow final : public BackBaseWindow {
public:
    void OnInit() override {}
    void BackButtonClick() override {}
    void GoldSetting(int rewardmoney);
    void UpdateItemCount();
    void RestoreSetting();
};

}  // namespace game
