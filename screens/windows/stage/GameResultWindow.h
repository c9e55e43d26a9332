#pragma once

#include <array>

#include "screens/windows/BackBaseWindow.h"

namespace game {

class ScaleLoop;

/// Follows a cleared stage. Opening it records the result and pays for it; it then shows the stars one by one, drops
/// coins into the piggy bank, and offers bonuses and the way on. Every button but replay waits for the last star.
class GameResultWindow final : public BackBaseWindow {
public:
    void OnInit() override;
    void BackButtonClick() override;

    // Buttons
    void restartclick();
    void nextlevelclick();
    void PlayExit();
    void OnClickExchangesStar();
    void OnClickAdGold();
    void OnClickAdItem();
    void OnClickReservesCoin();

    // Raised by each star's animation, in this order
    void starEffect();
    void RewardGoldSetting(bool bSound = false);
    void ResultStarNext();

    /// Shows the piggy bank's present amount.
    void UpdateReservesCoin();
    /// Shows the stars that the player has towards the next exchange.
    void UpdateAssets();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int kStars = 3;
    template <class T>
    using PerStar = std::array<T, kStars>;
    using OnAniEndEvent = void (GameResultWindow::*)();

    void ResetShow();
    void StartEffectDisable();
    void RecordResult();
    void rewardachive();
    void AchivenmentSetting();
    bool SetBackground();

    Routine Co_FirstStar();
    Routine Co_CountGold(bool bSound);
    Routine Co_GiftCoolDown();
    void FlyCoin(Node& coin);
    void OnCoinLanded(Node& coin);
    /// Without `restartPulse`, a pulse that runs already goes on undisturbed.
    void ShowReserves(int amount, bool restartPulse = true);

    /// True when the stars are still coming; `button` then runs after the last.
    bool PutOff(OnAniEndEvent button);
    /// True when a new decoration takes the player to the map, whichever way out was chosen.
    bool LeaveForDecoration();
    void OfferAdBonuses();
    void CountBonusGold(int coins, bool bSound);
    void OnGiftTaken();
    void OpenAdGift();

    Node* m_back = nullptr;
    PerStar<Node*> m_resultStar{};
    PerStar<ParticleSystem*> m_effectStar{};
    PerStar<Node*> m_moveCoin{};
    PerStar<Vec3> m_moveCoinPos{};
    Text* m_rewardGold = nullptr;
    Text* m_myScore = nullptr;
    Text* m_titleTxt = nullptr;
    Button* m_adGoldBtn = nullptr;
    Button* m_adItemBtn = nullptr;
    Node* m_ReservesCoinBtn = nullptr;
    Text* m_reservesCoinLabel = nullptr;
    ScaleLoop* m_reservesCoinTween = nullptr;
    Text* m_starLabel = nullptr;
    ScaleLoop* m_statGiftTween = nullptr;
    Text* m_adItemCoolLabel = nullptr;

    int m_starCnt = 1;  ///< Earned in this play.
    int m_beforeStarCnt = 0;
    int m_nowScore = 0;
    PerStar<int> m_rewardStarList{};
    int m_totalRewardGold = 0;
    bool m_isBackground = false;  ///< This play won a decoration, which the map announces.

    int m_nowCnt = 0;              ///< Stars shown so far.
    int nowgold = 0;               ///< What the coin counter shows,
    int addgold = 0;               ///< and what the present star adds to it.
    int m_beforeReservesCoin = 0;  ///< What the piggy bank shows while coins fly.
    bool m_aniEnd = false;
    OnAniEndEvent onAniEndEvent = nullptr;

    bool m_nextLevelClick = false;
    int m_exchangesItme0 = -1;  ///< The boosters of the next gift, kept until it is taken.
    int m_exchangesItme1 = -1;
};

}  // namespace game
