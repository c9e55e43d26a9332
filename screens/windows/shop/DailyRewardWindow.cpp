/*
 * Draws a random row from the daily reward table, grants it and shows what was given. All of this
 * happens inside OnInit, so each call of it grants another gift, and the buttons merely close the
 * window.
 */
#include "screens/windows/shop/DailyRewardWindow.h"

#include "core/PlayerAssetManager.h"
#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/windows/shop/Goods.h"

namespace game {

REGISTER_COMPONENT(DailyRewardWindow);

void DailyRewardWindow::OnInit() {
    constexpr int kTitleText = 119, kCollectText = 10;
    m_title->SetText(Localized(kTitleText));
    m_button->SetText(Localized(kCollectText));
    m_dailyRewardLabel->SetText("");
    // Clears what an earlier gift left behind, since a row that grants nothing sets neither
    // picture nor text.
    m_dailyRewardSpr->sprite = m_templateSprite;
    DailyRewardSetting();
}

void DailyRewardWindow::OnCreate() {
    m_title = &Label("title");
    m_dailyRewardSpr = &node().Child<Image>("picture");
    m_templateSprite = m_dailyRewardSpr->sprite;
    m_dailyRewardLabel = &Label("message");
    m_button = &Label("ok/label");
    Bind("ok", &DailyRewardWindow::BackButtonClick);
    Bind("close", &DailyRewardWindow::BackButtonClick);
}

void DailyRewardWindow::DailyRewardSetting() {
    constexpr int kCoins = 0, kBooster = 1;
    constexpr int kFirstBoosterText = 48;
    const std::vector<DailyReward>& rows = TableDataManager::Instance()->m_DailyReward;
    // With an empty table the day is not recorded as rewarded either.
    if (rows.empty()) return;

    TimeManager::Instance()->SetDailyReward();
    PlayerAssetManager& assets = *PlayerAssetManager::Instance();
    const DailyReward& row = Random::Rules().Pick(rows);
    // For a booster, reward is its slot and one piece is given; for coins it is the amount. If
    // AddItem refuses the slot, the coin branch does not match either and the template picture
    // stays.
    if (row.type == kBooster && assets.AddItem(row.reward, 1)) {
        m_dailyRewardSpr->SetSprite(IconOfBooster(row.reward));
        // The booster names follow each other in the text table: slot 2 reads text 48 + 2 = 50.
        m_dailyRewardLabel->SetText(Localized(kFirstBoosterText + row.reward) + " x1");
    } else if (row.type == kCoins && row.reward > 0) {
        m_dailyRewardSpr->SetSprite("gold_02");
        m_dailyRewardLabel->SetText(std::to_string(row.reward));
        assets.AddCoin(row.reward);
    }
}

}  // namespace game
