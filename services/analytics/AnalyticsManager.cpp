/*
 * Turns what happens in a stage into named analytics events, each with up to two labelled values,
 * and passes them to the platform through the LogEvent overloads. The methods keep no counts of
 * their own: the callers supply them, and PerCent turns some into rates. At start-up the component
 * reads its stored flag, and on the first frame it loads the daily record and connects push
 * messages, passing the token on to attribution.
 */
#include "services/analytics/AnalyticsManager.h"

#include <fmt/format.h>

#include "core/save/SecurityPlayerPrefs.h"
#include "core/time/TimeManager.h"
#include "core/util/Debug.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "platform/Analytics.h"
#include "platform/Attribution.h"
#include "platform/Push.h"
#include "platform/Services.h"

namespace game {

using platform::Analytics;
using platform::Services;

namespace {

constexpr std::string_view kLogScreenKey = "LogScreen";

// The text beside each stage only switches its milestone on or off; the name that is sent is built
// from the stage number.
constexpr std::pair<int, std::string_view> kMilestones[] = {
    {50, AnalyticsManager::log_stage_clear_50},     {100, AnalyticsManager::log_stage_clear_100},
    {200, AnalyticsManager::log_stage_clear_200},   {500, AnalyticsManager::log_stage_clear_500},
    {750, AnalyticsManager::log_stage_clear_750},   {1000, AnalyticsManager::log_stage_clear_1000},
    {1500, AnalyticsManager::log_stage_clear_1500}, {2000, AnalyticsManager::log_stage_clear_2000},
    {2500, AnalyticsManager::log_stage_clear_2500}, {3000, AnalyticsManager::log_stage_clear_3000},
};

// Multiplies before dividing and drops the fraction, so 3 of 7 gives 42. A whole of 0 is treated
// as 1 to avoid a division by zero, and the 64-bit part keeps the product from overflowing for int
// counts.
std::int64_t PerCent(std::int64_t part, int whole) {
    return part * 100 / std::max(whole, 1);
}

}  // namespace

REGISTER_COMPONENT(AnalyticsManager);

void AnalyticsManager::OnCreate() {
    isLogScreen = SecurityPlayerPrefs::GetInt(kLogScreenKey, 0);
}

void AnalyticsManager::OnFirstFrame() {
    // The record is empty until this line has run, so nothing that reads it may be called earlier.
    m_logDataSave = LogDataSave::Load(TimeManager::Instance()->Now());

    platform::Push& push = Services::Current().push;
    // Both handlers are attached before Register is called, so a token that registration delivers
    // is not missed.
    push.tokenReceived.Subscribe(this, [](const std::string& token) {
        Debug::Log("Received a registration token");
        Services::Current().attribution.RegisterPushToken(token);
    });
    push.messageReceived.Subscribe(this, [](const platform::Push::Message& message) {
        Log::Info("Received a new message from: " + message.from);
    });
    push.Register();
}

void AnalyticsManager::OnApplicationQuit() {
    // Only the stored value changes. The member stays 0 for the rest of this run, and the next
    // start reads 1.
    if (isLogScreen == 0) SecurityPlayerPrefs::SetInt(kLogScreenKey, 1);
}

void AnalyticsManager::SetConsent() {
    std::map<Analytics::ConsentType, Analytics::ConsentStatus> consent;
    // Goes through the whole enumeration, so a consent type added to it later is granted too.
    for (const auto type : EnumValues<Analytics::ConsentType>()) consent[type] = Analytics::ConsentStatus::Granted;
    Services::Current().analytics.SetConsent(consent);
}

void AnalyticsManager::LogEvent_Enter(int stage, int playcnt) {
    if (stage == 1 && playcnt == 0) LogEvent("Stage_Enter_0001");
}

void AnalyticsManager::LogEvent_Play(int stage, int playcnt) {
    // The very first play of stage 1 sends two events, this one and the general one below.
    if (stage == 1 && playcnt == 1) LogEvent("Stage_Play_0001", "Stage", 1, "Count", 1);
    LogEvent("Stage_Play", "Stage", stage, "Count", playcnt);
}

void AnalyticsManager::LogEvent_Clear(int stage, int clearcnt, int playcnt) {
    if (stage == 1 && playcnt == 1) LogEvent("Stage_Clear_0001", "Stage", 1, "Count", 1);
    // With 3 clears in 4 plays the rate is 75.
    LogEvent("Stage_Clear", "Stage", stage, "Rate", PerCent(clearcnt, playcnt));
    for (const auto& [milestone, gate] : kMilestones) {
        // Needs an exact match: stage 100 sends StageClear_100, and stage 101 sends nothing here.
        // Clearing a milestone stage again sends its event again.
        if (milestone == stage && !gate.empty()) LogEvent(fmt::format("StageClear_{}", stage));
    }
}

void AnalyticsManager::LogEvent_Fail(int stage, int failcnt, int playcnt) {
    LogEvent("Stage_Fail", "Stage", stage, "Rate", PerCent(failcnt, playcnt));
}

void AnalyticsManager::LogEvent_Continue(int stage, int usecnt) {
    LogEvent("Stage_Continue", "Stage", stage, "Count", usecnt);
}

void AnalyticsManager::LogEvent_Score(int stage, int score) {
    LogEvent("Stage_Score", "Stage", stage, "Score", score);
}

void AnalyticsManager::LogEvent_Star(int stage, int starcnt) {
    LogEvent("Stage_Star", "Stage", stage, "Star", starcnt);
}

// The three item methods share the event name Item_Use and differ only in the label that carries
// the count.
void AnalyticsManager::LogEvent_CashItem_H(int stage, int usecnt) {
    LogEvent("Item_Use", "Stage", stage, "CashItem_H", usecnt);
}

void AnalyticsManager::LogEvent_CashItem_B(int stage, int usecnt) {
    LogEvent("Item_Use", "Stage", stage, "CashItem_B", usecnt);
}

void AnalyticsManager::LogEvent_CashItem_L(int stage, int usecnt) {
    LogEvent("Item_Use", "Stage", stage, "CashItem_L", usecnt);
}

void AnalyticsManager::LogEvent_PlayTime(int stage, int playtime) {
    LogEvent("Stage_PlayTime", "Stage", stage, "Time", playtime);
}

void AnalyticsManager::LogDayCounter(int day, int stage) {
    LogEvent("Day_Counter", "Day", day, "Stage", stage);
}

void AnalyticsManager::LogEvent_AdLocation(int stage, std::string_view location) {
    // The location serves as the label and not as the value, so each place gets its own parameter
    // with a constant 1.
    LogEvent("Ad_Location", "Stage", stage, location, 1);
}

void AnalyticsManager::LogEvent_UseGold(int stage, std::string_view type, int gold) {
    // The type is the label under which the amount is sent, so each kind of spending has its own
    // parameter.
    LogEvent("Gold_Use", "Stage", stage, type, gold);
}

std::string AnalyticsManager::GetCategoryStage(int stage) {
    // Pads to at least five digits, so 12 gives Stage_00012; a longer number is kept whole.
    return fmt::format("Stage_{:05}", stage);
}

void AnalyticsManager::LogEvent(std::string_view name) {
    Services::Current().analytics.LogEvent(name, {});
}

void AnalyticsManager::LogEvent(std::string_view name, std::string_view label, std::int64_t value) {
    Services::Current().analytics.LogEvent(name, {{std::string(label), value}});
}

void AnalyticsManager::LogEvent(std::string_view name, std::string_view label, std::string_view value) {
    // Label and value are copied into strings for the event, so the caller's views need to last
    // only for this call.
    Services::Current().analytics.LogEvent(name, {{std::string(label), std::string(value)}});
}

void AnalyticsManager::LogEvent(std::string_view name, std::string_view label1, std::int64_t value1,
                                std::string_view label2, std::int64_t value2) {
    // The stage events end up here; their int arguments widen to 64 bits on the way in.
    Services::Current().analytics.LogEvent(name, {{std::string(label1), value1}, {std::string(label2), value2}});
}

}  // namespace game
