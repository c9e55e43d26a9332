#pragma once

#include <string>
#include <vector>

namespace game {

/// The one way to the player's wealth. It holds none itself: each operation works on the game manager's saved game,
/// and then refreshes whichever screen shows the value. Every amount stays between nothing and the largest `int`, and
/// the piggy bank at or below its cap, whatever is added or taken.
class PlayerAssetManager {
public:
    static constexpr int SHOP_AD_COIN = 200;
    static constexpr int HOT_TIME_COIN = 500;
    static constexpr int RESULT_StAR_COIN1 = 5;
    static constexpr int RESULT_StAR_COIN2 = 10;
    static constexpr int RESULT_StAR_COIN3 = 15;
    static constexpr int RESULT_AD_COIN = 150;
    static constexpr int REWARD_BOX_COIN = 5;

    static constexpr int ITEM_IDX_MIN = 0;
    static constexpr int ITEM_IDX_MAX = 3;     ///< One past the last booster slot.
    static constexpr int RESERVES_COIN = 100;  ///< Into the piggy bank, for each new star.
    static constexpr int RESERVES_COIN_MAX = 3000;

    static PlayerAssetManager* Instance();

    int GetCoin() const;
    std::string GetCoinSting() const;
    void AddCoin(int addCoin, bool isSave = true);
    void SubCoin(int subCoin, bool isSave = true);
    bool IsCoin(int compareCoin) const { return GetCoin() >= compareCoin; }

    int GetStar() const;
    std::string GetStarSting() const;
    void AddStar(int addStar, bool isSave = true);
    void SubStar(int subStar, bool uiUpdate = true, bool isSave = true);
    bool IsStar(int compareStar) const { return GetStar() >= compareStar; }

    int GetExchangesStar() const;
    void AddExchangesStar(int addExchangesStar, bool uiUpdate = true);
    /// The stars that the next exchange costs.
    int GetMaxExchangesStar() const;
    bool IsExchangesStar() const { return IsStar(GetMaxExchangesStar()); }

    int GetReservesCoin() const;
    std::string GetReservesCoinSting() const;
    void AddReservesCoin(int addCoin, bool isSave = true);
    void SubReservesCoin(int subCoin, bool isSave = true);
    void UpdateReservesCoin(int updateCoin, bool isSave = true);
    bool IsMaxReservesCoin() const { return GetReservesCoin() >= RESERVES_COIN_MAX; }

    // Boosters, by `CashItem`. Any other slot is refused with false or -1. Changes are always saved.
    std::vector<int>& GetItemCountList();
    int GetItemCount(int itemIdx) const;
    bool GetItemCount(int itemIdx, int& itemCount) const;
    bool AddItem(int itemIdx, int addItemCount);
    /// Takes no more than there are: ask `IsItem` first.
    bool SubItem(int itemIdx, int subItemCount);
    bool UpdateItem(int itemIdx, int updateItemCount);
    bool IsItem(int itemIdx, int compareCount) const;

    int GetBackground() const;
    void SetBackground(int stage);
};

}  // namespace game
