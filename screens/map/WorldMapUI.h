#pragma once

#include "core/Prelude.h"

namespace game {

class BackgroundManager;
class CoinCounter;
class ScaleLoop;

/// The world map's currency bar: coins, stars towards the next exchange and the piggy bank, each pulsing when there
/// is something to collect, and the buttons that lead to the shop.
class WorldMapUI final : public Component, public SingleInstance<WorldMapUI> {
public:
    void UpdateAssets();
    /// Counts the coin display up by an amount that has just been added.
    void GoldSetting(int rewardmoney);
    /// Shows or hides the shop's hot-time marker.
    void ShopEvent(bool bCheck);
    void SetBackground();
    void UpdateAdRemoveBtn();

    void OnClickCoinPlus();
    void OnClickExchangesStar();
    void OnClickAdRmove();
    void OnClickReservesCoin();

protected:
    void OnCreate() override;
    void OnEnable() override { UpdateAdRemoveBtn(); }

private:
    void AddMyCoin();
    void ChooseExchangeItems();
    void CompleteExchange();

    CoinCounter* m_myCoin = nullptr;
    Text* m_myStar = nullptr;
    Text* m_reservesCoin = nullptr;
    ScaleLoop* m_reserveGoinTween = nullptr;
    ScaleLoop* m_statGiftTween = nullptr;
    ScaleLoop* m_shopIconTween = nullptr;
    Node* m_shopEventIcon = nullptr;
    Node* m_adRemoveBtn = nullptr;
    int m_exchangesItme0 = -1;  ///< The two boosters on offer, kept until the exchange is made.
    int m_exchangesItme1 = -1;
    int m_addedCoin = 0;
    BackgroundManager* m_backgroundManager = nullptr;
};

}  // namespace game
