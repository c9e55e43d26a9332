#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "services/analytics/LogDataSave.h"

namespace game {

/// The game's one way to send analytics events. It also counts the days played in a row, from which the retention
/// events follow, and hands the push token to the attribution service.
class AnalyticsManager final : public Component, public SingleInstance<AnalyticsManager> {
public:
    // The actions of attribution's impression events.
    static constexpr std::string_view log_ad_top_banner = "ad_top_banner";
    static constexpr std::string_view log_ad_bottom_banner = "ad_bottom_banner";
    static constexpr std::string_view log_ad_interstitial = "ad_interstitial";
    static constexpr std::string_view log_ad_rewardedvideo = "ad_rewardedvideo";

    // The labels of attribution's order events.
    static constexpr std::string_view log_product_coin_1 = "product_coin_1";
    static constexpr std::string_view log_product_coin_2 = "product_coin_2";
    static constexpr std::string_view log_product_coin_3 = "product_coin_3";
    static constexpr std::string_view log_product_coin_4 = "product_coin_4";
    static constexpr std::string_view log_product_coin_5 = "product_coin_5";
    static constexpr std::string_view log_product_coin_6 = "product_coin_6";
    static constexpr std::string_view log_product_pack_1 = "product_pack_1";
    static constexpr std::string_view log_product_pack_2 = "product_pack_2";
    static constexpr std::string_view log_product_pack_3 = "product_pack_3";
    static constexpr std::string_view log_product_ads_free = "product_ads_free";
    static constexpr std::string_view log_product_coin_box = "product_coin_box";

    // Emptying one of these turns its milestone event off.
    static constexpr std::string_view log_stage_clear_50 = "stage_clear_50";
    static constexpr std::string_view log_stage_clear_100 = "stage_clear_100";
    static constexpr std::string_view log_stage_clear_200 = "stage_clear_200";
    static constexpr std::string_view log_stage_clear_500 = "stage_clear_500";
    static constexpr std::string_view log_stage_clear_750 = "stage_clear_750";
    static constexpr std::string_view log_stage_clear_1000 = "stage_clear_1000";
    static constexpr std::string_view log_stage_clear_1500 = "stage_clear_1500";
    static constexpr std::string_view log_stage_clear_2000 = "stage_clear_2000";
    static constexpr std::string_view log_stage_clear_2500 = "stage_clear_2500";
    static constexpr std::string_view log_stage_clear_3000 = "stage_clear_3000";

    void SetConsent();

    /// `playcnt` does not yet count this play. In the three below it does, and so is at least 1.
    void LogEvent_Enter(int stage, int playcnt);
    void LogEvent_Play(int stage, int playcnt);
    void LogEvent_Clear(int stage, int clearcnt, int playcnt);
    void LogEvent_Fail(int stage, int failcnt, int playcnt);
    void LogEvent_Continue(int stage, int usecnt);
    void LogEvent_Score(int stage, int score);
    void LogEvent_Star(int stage, int starcnt);
    void LogEvent_CashItem_H(int stage, int usecnt);
    void LogEvent_CashItem_B(int stage, int usecnt);
    void LogEvent_CashItem_L(int stage, int usecnt);
    void LogEvent_PlayTime(int stage, int playtime);
    void LogDayCounter(int day, int stage);
    void LogEvent_AdLocation(int stage, std::string_view location);
    void LogEvent_UseGold(int stage, std::string_view type, int gold);
    /// The screens announce themselves here. Nothing is sent.
    void LogScreen(std::string_view /*screenName*/, int /*stage*/ = -1) {}
    static std::string GetCategoryStage(int stage);

    // Each at most once on days 3, 7 and 14 after the first, and only while no day has been missed.
    void Log_Retention();
    void Log_Retention_Play();
    void Log_Retention_inter_ad();
    void Log_Retention_reward_ad();

    void Log_Daily_First_Open();

    // Each once per installation.
    void LogEvent_Consent_UI_Request();
    void LogEvent_Consent_UI_Yes();

    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, std::string_view label, std::int64_t value);
    void LogEvent(std::string_view name, std::string_view label, std::string_view value);
    void LogEvent(std::string_view name, std::string_view label1, std::int64_t value1, std::string_view label2,
                  std::int64_t value2);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnApplicationQuit() override;

private:
    int GetRetentionCounter();
    /// True if the flag was not yet set today.
    bool ClaimToday(LogDataSave::RetentionLog flag);
    void LogRetentionOf(LogDataSave::RetentionLog flag, std::string_view prefix);
    void LogOnce(int LogDataSave::*sent, std::string_view name);

    int isLogScreen = 0;
    std::optional<LogDataSave> m_logDataSave;  ///< There from the first frame on.
};

}  // namespace game
