#pragma once

#include <optional>

#include "core/Prelude.h"
#include "core/time/DateTime.h"

namespace game {

/// The game's clock, corrected once a run by the network, and all that hangs on the calendar: cool-downs, the daily
/// reward, the two hot times with their notifications, play days, and the pace of interstitials. It survives scenes.
class TimeManager final : public Component, public SingleInstance<TimeManager> {
public:
    static constexpr int COOL_TIME_COIN = 180;  ///< Seconds.
    static constexpr int COOL_TIME_GIFT = 1800;
    static constexpr int HOT_TIME1_START = 11;  ///< Local hours; the end is not included.
    static constexpr int HOT_TIME1_END = 13;
    static constexpr int HOT_TIME2_START = 20;
    static constexpr int HOT_TIME2_END = 22;

    struct TimeDataSave {
        static constexpr std::string_view kKey = "TimeDataSave";

        UtcTime m_adRewardCoin = kNoUtcTime;  ///< The end of each cool-down.
        UtcTime m_adRewardGift = kNoUtcTime;
        UtcTime m_dailyReward = kNoUtcTime;         ///< When it was last taken.
        LocalTime m_hotTimeReward1 = kNoLocalTime;  ///< After this, that hot time pays again.
        LocalTime m_hotTimeReward2 = kNoLocalTime;
        UtcTime m_lastPlayTime = kNoUtcTime;
        int m_dayCounter = 1;
        int m_adRemove = 0;  ///< Stored only.
        int m_rateStage = 0;
        bool m_notification = false;
    };

    /// Asks the network for the time, over as many frames as that takes, and then loads the record.
    Routine Init();
    UtcTime Now() const;
    /// For a reset of all data just before quitting: keeps the quit hook from writing the record back.
    void DropRecord() { m_timeDataSave.reset(); }

    // The spans are what is left, and negative once the cool-down is over.
    void SetAdCoinCoolTime();
    TimeSpan GetAdCoinCoolTime() const;
    bool IsAdCoinCoolTime() const { return GetAdCoinCoolTime() > TimeSpan::zero(); }
    void SetAdGiftCoolTime();
    TimeSpan GetAdGiftCoolTime() const;
    bool IsAdGiftCoolTime() const { return GetAdGiftCoolTime() > TimeSpan::zero(); }

    void SetDailyReward();
    /// Never on the device's word alone: it takes the network's time.
    bool IsDailyReward() const;

    /// Whether the last interstitial, or else the start, is long enough ago for the next.
    bool IsAdTime() const;
    void SetAdTime() { m_adTime = Now(); }
    /// Counts an interstitial towards the offer to remove them.
    void ShowInterstitial() { ++m_adRemove; }
    /// True: the offer has been made, and is not made again in this run. False: counts an interstitial.
    void SetAdRemove(bool bReset);
    bool IsAdRemove() const;

    bool IsRateStage(int currentStage) const;
    void SetRateStage(int currentStage);

    bool IsHotTime() const;
    bool IsHotTimeReward() const;
    /// If the reward is due, books it and opens the gift window, which pays it.
    void HotTimeReward();

    /// Counts today as a play day, if it has not been yet.
    int GetDayCounter();

    bool IsNotification() const { return m_timeDataSave && m_timeDataSave->m_notification; }
    void SetNotification(bool bNoti);
    /// Plans the hot-time notifications of the next days afresh, or cancels them.
    void Initialize_Notification();

protected:
    void OnCreate() override;
    void OnApplicationQuit() override { Save(); }

private:
    Routine GetNetworkTime();
    void LoadRecord();
    void FillHotTimes();
    void Save() const;
    void StampAndSave(UtcTime TimeDataSave::*field, int secondsAhead);
    TimeSpan TimeUntil(UtcTime TimeDataSave::*field) const;

    std::optional<UtcTime> m_netTime;
    TimeSpan m_offsetTime{0};
    UtcTime m_adTime = kNoUtcTime;
    int m_adRemove = 0;
    std::optional<TimeDataSave> m_timeDataSave;  ///< None until `Init`.
    bool m_noShowAdRemove = false;
};

}  // namespace game
