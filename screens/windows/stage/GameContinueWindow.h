#pragma once

#include <optional>
#include <vector>

#include "screens/windows/BackBaseWindow.h"

namespace game {

/// What a continue grants: three steps after running out of moves, and three after a time bomb.
enum class GameContinueType {
    MovePlus,
    MovePlus_Item1,
    MovePlus_Item2,
    Bomb_MovePlus,
    Bomb_MovePlus_Item1,
    Bomb_MovePlus_Item2,
};

/// Offers to play on after a failure: the first time for an advertisement, or for nothing when none is ready, and
/// then for coins at rising prices.
class GameContinueWindow final : public BackBaseWindow {
public:
    void OnInit() override {}
    void BackButtonClick() override;

    /// `failCnt` is 1 for the first failure since the stage was started.
    void SetUI(GameContinueType continueType, int failCnt);
    /// Shows the player's coins anew.
    void nowGoldSetting();
    void Click_Continue();
    void Click_EndGame();

protected:
    void OnCreate() override;

private:
    enum class Payment { Waived, Advertisement, NoAdvertisement, Coins };

    Payment PaymentDue() const;
    void NeedGold();
    void ShowPayment(Payment payment);
    void ContinuCoinChk();
    void PlayOn();

    Text* m_nowgold = nullptr;
    Text* m_infoTxt = nullptr;
    Text* m_Endgame = nullptr;
    Text* m_keepPlay = nullptr;
    std::vector<Node*> m_continueList;
    Text* m_continueGoldLabel = nullptr;
    Node* m_continuGold = nullptr;
    Node* m_freeContinue = nullptr;
    Text* m_title = nullptr;
    GameContinueType m_continueType = GameContinueType::MovePlus;
    int m_failCnt = 0;
    std::optional<int> m_continueGold;  ///< None when the price table lacks the row.
};

}  // namespace game
