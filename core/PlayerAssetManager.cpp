/*
 * Reads and changes the coins, stars, piggy bank and boosters in the saved game that `GameManager`
 * holds. A change first computes a bounded total, stores it, and then goes through `Commit`, which
 * saves and refreshes the world map as the caller wishes. Booster changes all end in `UpdateItem`,
 * which checks the slot, saves, and refreshes the stage display in place of the map. Nothing is
 * cached here, so the game manager and its data must exist before any amount is read.
 */
#include "core/PlayerAssetManager.h"

#include <algorithm>
#include <array>

#include "core/GameManager.h"
#include "core/util/NumberText.h"
#include "core/util/Saturating.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/map/WorldMapUI.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/stage/GameResultWindow.h"

namespace game {
namespace {

GameAsset& Asset() {
    return GameManager::Instance()->m_GameData->gameAsset;
}

/// `total + change`, held between nothing and the largest `int`: a stored amount is never below nothing, whatever a
/// caller passes.
int Sum(int total, std::int64_t change) {
    return SaturatingAdd(total, change, 0);
}

// Call this after the new value is stored, since both the save and the map read the saved game as
// it then stands. Without a world map the refresh is skipped.
void Commit(bool save, bool refreshWorldMap = true) {
    if (save) GameManager::Instance()->m_GameData->SaveData();
    if (refreshWorldMap && WorldMapUI::Instance()) WorldMapUI::Instance()->UpdateAssets();
}

bool IsSlot(int itemIdx) {
    return itemIdx >= PlayerAssetManager::ITEM_IDX_MIN && itemIdx < PlayerAssetManager::ITEM_IDX_MAX;
}

}  // namespace

PlayerAssetManager* PlayerAssetManager::Instance() {
    static PlayerAssetManager instance;
    return &instance;
}

int PlayerAssetManager::GetCoin() const {
    return Asset().MyGold;
}

std::string PlayerAssetManager::GetCoinSting() const {
    return GroupedNumber(GetCoin());
}

void PlayerAssetManager::AddCoin(int addCoin, bool isSave) {
    // The new total is computed before the exchange takes place, so `before` holds the old one.
    // The map is later given the difference, which is the gain after limiting and may be less than
    // `addCoin`.
    const int before = std::exchange(Asset().MyGold, Sum(GetCoin(), addCoin));
    const bool countsUp = GameManager::Instance()->GetGameState() == GAMESTATE::WorldMap && WorldMapUI::Instance();
    // When the map is going to be told the gain through `GoldSetting`, the plain refresh is left
    // out.
    Commit(isSave, !countsUp);
    if (countsUp) WorldMapUI::Instance()->GoldSetting(GetCoin() - before);
}

void PlayerAssetManager::SubCoin(int subCoin, bool isSave) {
    // Widened before the sign is changed, because the negative of the smallest `int` does not fit
    // in an `int`. The other subtractions do the same.
    Asset().MyGold = Sum(GetCoin(), -std::int64_t{subCoin});
    Commit(isSave);
}

int PlayerAssetManager::GetStar() const {
    return Asset().MyStar;
}

std::string PlayerAssetManager::GetStarSting() const {
    return GroupedNumber(GetStar());
}

void PlayerAssetManager::AddStar(int addStar, bool isSave) {
    Asset().MyStar = Sum(GetStar(), addStar);
    Commit(isSave);
}

void PlayerAssetManager::SubStar(int subStar, bool uiUpdate, bool isSave) {
    Asset().MyStar = Sum(GetStar(), -std::int64_t{subStar});
    Commit(isSave, uiUpdate);
}

int PlayerAssetManager::GetExchangesStar() const {
    return Asset().ExchangesStar;
}

void PlayerAssetManager::AddExchangesStar(int addExchangesStar, bool uiUpdate) {
    Asset().ExchangesStar = Sum(GetExchangesStar(), addExchangesStar);
    Commit(true, uiUpdate);
}

int PlayerAssetManager::GetMaxExchangesStar() const {
    constexpr std::array kPrices{5, 7, 15, 30, 70};
    // The price follows the number of exchanges made and stays at the last entry: 0 gives 5, 2
    // gives 15, and 4 or more give 70.
    return kPrices[std::clamp<int>(GetExchangesStar(), 0, kPrices.size() - 1)];
}

int PlayerAssetManager::GetReservesCoin() const {
    return Asset().MyReservesGold;
}

std::string PlayerAssetManager::GetReservesCoinSting() const {
    return GroupedNumber(GetReservesCoin());
}

void PlayerAssetManager::AddReservesCoin(int addCoin, bool isSave) {
    // The cap comes after the sum: 2950 and 100 make 3050, which is stored as 3000.
    Asset().MyReservesGold = std::min(Sum(GetReservesCoin(), addCoin), RESERVES_COIN_MAX);
    Commit(isSave);
}

void PlayerAssetManager::SubReservesCoin(int subCoin, bool isSave) {
    Asset().MyReservesGold = Sum(GetReservesCoin(), -std::int64_t{subCoin});
    Commit(isSave);
}

void PlayerAssetManager::UpdateReservesCoin(int updateCoin, bool isSave) {
    // Replaces the total instead of adding to it, and tells the result window if there is one.
    Asset().MyReservesGold = std::clamp(updateCoin, 0, RESERVES_COIN_MAX);
    Commit(isSave);
    if (auto* result = WindowManager::Instance()->GetWindow<GameResultWindow>(WindowIds::game_result_window)) {
        result->UpdateReservesCoin();
    }
}

std::vector<int>& PlayerAssetManager::GetItemCountList() {
    // This is the stored list itself, so a change made through it is neither bounded nor saved nor
    // shown.
    return Asset().MyItemCnt;
}

int PlayerAssetManager::GetItemCount(int itemIdx) const {
    return IsSlot(itemIdx) ? Asset().MyItemCnt[itemIdx] : -1;
}

bool PlayerAssetManager::GetItemCount(int itemIdx, int& itemCount) const {
    // A refused slot reports 0 here, not the -1 of the other overload.
    itemCount = IsSlot(itemIdx) ? GetItemCount(itemIdx) : 0;
    return IsSlot(itemIdx);
}

bool PlayerAssetManager::AddItem(int itemIdx, int addItemCount) {
    // A bad slot makes the sum start from -1, but that number is never stored, as `UpdateItem`
    // refuses the slot.
    return UpdateItem(itemIdx, Sum(GetItemCount(itemIdx), addItemCount));
}

bool PlayerAssetManager::SubItem(int itemIdx, int subItemCount) {
    return UpdateItem(itemIdx, Sum(GetItemCount(itemIdx), -std::int64_t{subItemCount}));
}

bool PlayerAssetManager::UpdateItem(int itemIdx, int updateItemCount) {
    if (!IsSlot(itemIdx)) return false;
    Asset().MyItemCnt[itemIdx] = std::max(updateItemCount, 0);
    Commit(true, false);
    if (UI_ThreeMatch* display = UI_ThreeMatch::Instance()) display->CashItemUpdate(itemIdx);
    return true;
}

bool PlayerAssetManager::IsItem(int itemIdx, int compareCount) const {
    // The slot test is needed as well as the count: a bad slot counts as -1, which would satisfy a
    // `compareCount` of -1 or less.
    return IsSlot(itemIdx) && GetItemCount(itemIdx) >= compareCount;
}

int PlayerAssetManager::GetBackground() const {
    return Asset().BackgroundStage;
}

void PlayerAssetManager::SetBackground(int stage) {
    Asset().BackgroundStage = stage;
    Commit(true, false);
}

}  // namespace game
