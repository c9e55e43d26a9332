/*
 * Keeps the game's clock and the stored record of cool-downs, daily reward, days played and rating
 * prompt. `Init` asks a time server first, and the difference from the device clock then corrects
 * each later `Now`. The record exists only after `LoadRecord`; until then the setters store
 * nothing and the queries give cautious answers. Changes to the record go through `StampAndSave`
 * or are followed by `Save`, while the interstitial counters live only in memory.
 */
#include "core/time/TimeManager.h"

#include <algorithm>

#include "core/Settings.h"
#include "core/save/RecordStorage.h"
#include "core/time/DateTimeJson.h"
#include "core/util/Saturating.h"
#include "engine/scene/Engine.h"
#include "services/ads/AdManager.h"

namespace game {

BOOST_DESCRIBE_STRUCT(TimeManager::TimeDataSave, (),
                      (m_adRewardCoin, m_adRewardGift, m_dailyReward, m_hotTimeReward1, m_hotTimeReward2,
                       m_lastPlayTime, m_dayCounter, m_adRemove, m_rateStage, m_notification))

namespace {

/// The reply has three seconds; this also bounds a name look-up that hangs.
constexpr double kNetworkPatience = 6;
constexpr std::chrono::seconds kInterstitialInterval{120};
constexpr int kInterstitialsBeforeOffer = 10;
constexpr int kFirstRateStage = 20;
constexpr int kRateStageStep = 30;

// Both dates are taken in UTC, so the day changes at midnight UTC, whatever the device's zone.
bool IsSameDayOfYear(UtcTime a, UtcTime b) {
    return DateOf(a).day() == DateOf(b).day() && DateOf(a).month() == DateOf(b).month();
}

}  // namespace

REGISTER_COMPONENT(TimeManager);

Routine TimeManager::Init() {
    // Must come before the record is loaded, because `LoadRecord` fills empty times with `Now`,
    // which depends on the offset found here.
    co_await GetNetworkTime();
    LoadRecord();
    Save();
    // Starts the interval at launch, so the first interstitial has to wait for more than 120
    // seconds too.
    m_adTime = Now();
    m_adRemove = 0;
    Initialize_Notification();
}

UtcTime TimeManager::Now() const {
    // If the server said 10:05 when the device said 10:00, the offset is five minutes, and a
    // device time of 10:30 gives 10:35.
    return Engine::Current().environment().Now() + m_offsetTime;
}

void TimeManager::SetAdCoinCoolTime() {
    // What is stored is the moment the cool-down ends, not when it began.
    StampAndSave(&TimeDataSave::m_adRewardCoin, COOL_TIME_COIN);
}

TimeSpan TimeManager::GetAdCoinCoolTime() const {
    return TimeUntil(&TimeDataSave::m_adRewardCoin);
}

void TimeManager::SetAdGiftCoolTime() {
    StampAndSave(&TimeDataSave::m_adRewardGift, COOL_TIME_GIFT);
}

TimeSpan TimeManager::GetAdGiftCoolTime() const {
    return TimeUntil(&TimeDataSave::m_adRewardGift);
}

void TimeManager::SetDailyReward() {
    StampAndSave(&TimeDataSave::m_dailyReward, 0);
}

bool TimeManager::IsDailyReward() const {
    // Without an answer from the time server no reward is offered, whatever the device clock says.
    if (!m_netTime || !m_timeDataSave) return false;
    const UtcTime taken = m_timeDataSave->m_dailyReward;
    return taken == kNoUtcTime || !IsSameDayOfYear(taken, Now());
}

bool TimeManager::IsAdTime() const {
    return Now() - m_adTime > kInterstitialInterval;
}

void TimeManager::SetAdRemove(bool bReset) {
    // `|=` keeps the mark once it is set: a later call with `false` goes on counting but does not
    // bring the offer back.
    m_noShowAdRemove |= bReset;
    m_adRemove = bReset ? 0 : m_adRemove + 1;
}

bool TimeManager::IsAdRemove() const {
    // True from the eleventh count since the last reset, unless a reset was asked for with `true`.
    return !m_noShowAdRemove && m_adRemove > kInterstitialsBeforeOffer;
}

bool TimeManager::IsRateStage(int currentStage) const {
    return m_timeDataSave && currentStage >= m_timeDataSave->m_rateStage;
}

void TimeManager::SetRateStage(int currentStage) {
    if (IsRateStage(currentStage)) {
        // The first step past the stage, taken at once: a stored stage from outside may lie far below it.
        int& next = m_timeDataSave->m_rateStage;
        // `IsRateStage` has made sure that the difference is not negative. With `next` at 20,
        // stage 20 takes one step to 50, and stage 95 takes 75 / 30 + 1 = 3 steps to 110. The
        // 64-bit difference cannot overflow.
        const std::int64_t steps = (std::int64_t{currentStage} - next) / kRateStageStep + 1;
        next = SaturatingAdd(next, steps * kRateStageStep);
    }
    Save();
}

int TimeManager::GetDayCounter() {
    if (!m_timeDataSave) return 0;
    if (!IsSameDayOfYear(m_timeDataSave->m_lastPlayTime, Now())) {
        // Counts days on which the game was played, so a gap of a week adds one. The count goes up
        // before the stamp, because `StampAndSave` writes the whole record; the new stamp keeps
        // further calls that day from counting again.
        m_timeDataSave->m_dayCounter = SaturatingAdd(m_timeDataSave->m_dayCounter, 1);
        StampAndSave(&TimeDataSave::m_lastPlayTime, 0);
    }
    return m_timeDataSave->m_dayCounter;
}

// The main scene brings one of these each time that it is loaded, and the first stays.
void TimeManager::OnCreate() {
    // A later copy leaves before it subscribes, so a finished interstitial is handled once.
    if (Instance() != this) {
        node().Destroy();
        return;
    }
    node().SetParent(Engine::Current().PersistentRoot());
    AdManager::ShowInterstitialEndCall->Subscribe(this, [this] { ShowInterstitial(); });
}

Routine TimeManager::GetNetworkTime() {
    const Settings::TimeServer& server = Settings::Current().timeServer;
    NetworkTimeQuery query = Engine::Current().environment().QueryNetworkTime(server.host, server.port);
    const double giveUpAt = Time::Now() + kNetworkPatience;
    // Asks without waiting, once a frame, so the game keeps running while the query is open.
    while (query.wait_for(TimeSpan::zero()) != std::future_status::ready) {
        // Giving up leaves the offset and `m_netTime` as they were.
        if (Time::Now() >= giveUpAt) co_return;
        co_await NextFrame();
    }
    if (const std::optional<NetworkTime> answer = query.get()) {
        m_netTime = answer->network;
        m_offsetTime = answer->network - answer->device;
    }
}

void TimeManager::LoadRecord() {
    TimeDataSave& record =
        m_timeDataSave.emplace(GameData::LoadFromPlayerPrefs<TimeDataSave>(TimeDataSave::kKey)
                                   .value_or(TimeDataSave{.m_rateStage = kFirstRateStage, .m_notification = true}));
    // A cool-down that ends now is already over, and a last play time of now makes today the first
    // day. `m_dailyReward` is left out on purpose: `IsDailyReward` reads its empty value as never
    // taken.
    for (UtcTime* time : {&record.m_adRewardCoin, &record.m_adRewardGift, &record.m_lastPlayTime}) {
        if (*time == kNoUtcTime) *time = Now();
    }
    // The first day played is day 1, and the count only grows from there; a changed record may hold less.
    record.m_dayCounter = std::max(record.m_dayCounter, 1);
    FillHotTimes();
}

void TimeManager::Save() const {
    // Without a record nothing is written, so a call before `LoadRecord` cannot overwrite what is
    // stored.
    if (m_timeDataSave) GameData::SaveToPlayerPrefs(TimeDataSave::kKey, *m_timeDataSave);
}

// With 0 seconds the field records when something happened; with more, when a wait ends.
void TimeManager::StampAndSave(UtcTime TimeDataSave::*field, int secondsAhead) {
    if (m_timeDataSave) (*m_timeDataSave).*field = Now() + std::chrono::seconds(secondsAhead);
    Save();
}

// Without a record the answer is the time of day, so that the cool-down counts as running.
TimeSpan TimeManager::TimeUntil(UtcTime TimeDataSave::*field) const {
    return m_timeDataSave ? (*m_timeDataSave).*field - Now() : Now() - StartOfDay(Now());
}

}  // namespace game
