#pragma once

#include <array>
#include <vector>

#include "screens/windows/BackBaseWindow.h"

namespace engine {
class ScrollView;
}

namespace game {

class ButtonControl;
class CoinCounter;

/// The shop: the rows of the store table, and free coins for an advertisement every so often.
class ShopWindow final : public BackBaseWindow {
public:
    void OnInit() override;
    void BackButtonClick() override { Close(); }
    void ExitClick() { Close(); }

    void ShopPopSetting() { GridSetting(); }
    /// Credits the coins at once, and counts the display up.
    void GoldSetting(int rewardmoney);
    /// Shows the booster counts anew, and pulses those that have changed.
    void UpdateItemCount();
    /// Hides the remove-ads row from a player who has bought it.
    void RestoreSetting();
    void RestoreAction() {}
    void freecoinclick();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void GridSetting();
    void AddMyGold(int added);
    void ShowItemCounts(bool pulseChanged);
    Routine Co_FreeCoinAd();
    Routine Co_CoolTime();
    void ShowCoolTime();

    ScrollView* m_scrollView = nullptr;
    std::vector<Node*> m_content;  ///< The remove-ads row, the featured row, and then the ordinary ones.
    CoinCounter* m_nowGold = nullptr;
    std::array<Text*, 3> m_itemCountLabels{};
    std::array<int, 3> m_itemCounts{};  ///< As last shown.
    Text* m_freeCoinTime = nullptr;
    Text* m_freeCoinBtnText = nullptr;
    ButtonControl* m_freeCoinBtn = nullptr;
};

}  // namespace game
