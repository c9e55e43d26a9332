/*
 * Decides which once-a-day and once-ever analytics events are still due, and sends them. The state
 * is the stored record behind `m_logDataSave`: a streak counter, the day it last moved, and marks
 * for what has gone out. The retention methods call `GetRetentionCounter` first, because that call
 * clears the marks when a new day has begun. Marks are saved before the event is sent, so a run
 * that ends in between loses an event rather than sending it twice.
 */
#include <fmt/format.h>

#include "core/time/TimeManager.h"
#include "core/util/Saturating.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {
namespace {

using RetentionLog = LogDataSave::RetentionLog;

bool IsReportedDay(int day) {
    return day == 3 || day == 7 || day == 14;
}

auto CalendarDaysBetween(UtcTime from, UtcTime to) {
    // Whole dates count, not elapsed hours: 23:50 to 00:10 the next day gives 1, and 00:10 to
    // 23:50 on one day gives 0. The result is negative when the clock was set back.
    return std::chrono::floor<std::chrono::days>(StartOfDay(to) - StartOfDay(from)).count();
}

}  // namespace

// With the counter at 2 and last moved on a Monday, a call on Tuesday makes it 3, a second call
// that day leaves it at 3, and a next call on Thursday gives -1.
int AnalyticsManager::GetRetentionCounter() {
    LogDataSave& record = *m_logDataSave;
    if (record.m_retentionCounter < 0) return -1;
    const UtcTime now = TimeManager::Instance()->Now();
    const auto days = CalendarDaysBetween(record.m_retentionTime, now);
    if (days == 1) {
        record.m_retentionTime = now;
        record.m_retentionCounter = SaturatingAdd(record.m_retentionCounter, 1);
        record.m_retentionLog.assign(record.m_retentionLog.size(), false);
        record.Save();
    } else if (days > 1) {
        record.m_retentionCounter = -1;
        record.m_retentionLog.assign(record.m_retentionLog.size(), true);
    }
    return record.m_retentionCounter;
}

bool AnalyticsManager::ClaimToday(RetentionLog flag) {
    // `auto` holds the proxy that `std::vector<bool>` hands out, so the assignment below writes
    // into the record. A `bool` here would be a copy, and the mark would be lost.
    auto logged = m_logDataSave->m_retentionLog[static_cast<std::size_t>(flag)];
    if (logged) return false;
    logged = true;
    m_logDataSave->Save();
    return true;
}

void AnalyticsManager::Log_Retention() {
    const int day = GetRetentionCounter();
    if (day >= 0 && ClaimToday(RetentionLog::retention) && IsReportedDay(day))
        LogEvent(fmt::format("retention_d{}", day));
}

void AnalyticsManager::LogRetentionOf(RetentionLog flag, std::string_view prefix) {
    const int day = GetRetentionCounter();
    // The day is tested before the claim, unlike in `Log_Retention`, so these marks are spent on
    // days 3, 7 and 14 alone.
    if (IsReportedDay(day) && ClaimToday(flag)) LogEvent(fmt::format("{}_retention_d{}", prefix, day));
}

void AnalyticsManager::Log_Retention_Play() {
    LogRetentionOf(RetentionLog::play_retention, "play");
}

void AnalyticsManager::Log_Retention_inter_ad() {
    LogRetentionOf(RetentionLog::inter_ad, "inter_ad");
}

void AnalyticsManager::Log_Retention_reward_ad() {
    LogRetentionOf(RetentionLog::reward_ad, "reward_ad");
}

void AnalyticsManager::Log_Daily_First_Open() {
    const UtcTime now = TimeManager::Instance()->Now();
    if (CalendarDaysBetween(m_logDataSave->m_dailyFirstOpen, now) <= 0) return;
    m_logDataSave->m_dailyFirstOpen = now;
    m_logDataSave->Save();
    const std::chrono::year_month_day date = DateOf(now);
    LogEvent("daily_first_open", "date",
             fmt::format("{:02}-{:02}-{:02}", int{date.year()} % 100, unsigned{date.month()}, unsigned{date.day()}));
}

void AnalyticsManager::LogOnce(int LogDataSave::*sent, std::string_view name) {
    if (*m_logDataSave.*sent > 0) return;
    *m_logDataSave.*sent = 1;
    m_logDataSave->Save();
    LogEvent(name);
}

void AnalyticsManager::LogEvent_Consent_UI_Request() {
    LogOnce(&LogDataSave::m_ump_consent_ui_request, "UMP_Consent_UI_Request");
}

void AnalyticsManager::LogEvent_Consent_UI_Yes() {
    LogOnce(&LogDataSave::m_ump_consent_ui_yes, "UMP_Consent_UI_Yes");
}

}  // namespace game
