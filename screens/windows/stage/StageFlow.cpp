/*
 * Gives the stage windows short access to the running stage, its replay and exit, and the price
 * table.
 */
#include "screens/windows/stage/StageFlow.h"

#include "core/GameManager.h"
#include "core/tables/TableDataManager.h"
#include "match/MatchManager.h"

namespace game {

bool IsOnBoard() {
    return GameManager::Instance()->GetGameState() == GAMESTATE::ThreeMatch;
}

int StageInPlay() {
    return MatchManager::Instance()->m_StageIndex;
}

void ReplayStage() {
    GameManager::Instance()->GameStart(StageInPlay());
}

void LeaveStage() {
    if (IsOnBoard()) GameManager::Instance()->GameEnd();
}

std::optional<int> PriceInRow(int row) {
    const std::vector<BuyPrice>& prices = TableDataManager::Instance()->m_buyprice;
    // Rows count from 0, so a table of 7 rows has no row 7 and the answer is empty.
    if (row < 0 || row >= std::ssize(prices)) return std::nullopt;
    return prices[row].buyprice;
}

}  // namespace game
