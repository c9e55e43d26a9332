#pragma once

#include <functional>
#include <string_view>

#include "screens/windows/BackBaseWindow.h"

namespace game {

/// A gift box that pays what its opener has put in, and more for watching an advertisement.
class AdRewardWindow final : public BackBaseWindow {
public:
    enum class ItemType { None = -1, Item1, Item2, Item3, Gold = 4 };

    void OnInit() override;
    void BackButtonClick() override;
    /// `recvCall`, which may be empty, hears the two counts that were granted.
    void SetItem(std::string_view titleText, std::string_view infoText, ItemType slotType1, ItemType slotType2,
                 int count1, int count2, std::function<void(int, int)> recvCall);
    void SetAdItem(ItemType slotType3, int count3);
};

}  // namespace game
