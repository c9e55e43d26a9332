/*
 * Creates, stores and reloads the analytics record under one key; `Load` takes the stored record,
 * or fills and saves a new one.
 */
#include "services/analytics/LogDataSave.h"

#include "core/save/RecordStorage.h"
#include "core/time/DateTimeJson.h"

namespace game {

BOOST_DESCRIBE_STRUCT(LogDataSave, (),
                      (m_dailyFirstOpen, m_retentionTime, m_retentionCounter, m_retentionLog, m_ump_consent_ui_request,
                       m_ump_consent_ui_yes))

namespace {

constexpr auto kFlagCount = static_cast<std::size_t>(LogDataSave::RetentionLog::end);

}  // namespace

void LogDataSave::Init(UtcTime now) {
    // A day back, so that `Log_Daily_First_Open` finds a difference of 1 and sends its event on
    // the very first day.
    if (m_dailyFirstOpen == kNoUtcTime) m_dailyFirstOpen = now - std::chrono::days(1);
    if (m_retentionTime == kNoUtcTime) m_retentionTime = now;
    m_retentionCounter = 0;
    m_retentionLog.assign(kFlagCount, false);
    m_ump_consent_ui_request = m_ump_consent_ui_yes = 0;
}

void LogDataSave::Save() const {
    GameData::SaveToPlayerPrefs(kKey, *this);
}

LogDataSave LogDataSave::Load(UtcTime now) {
    if (std::optional<LogDataSave> stored = GameData::LoadFromPlayerPrefs<LogDataSave>(kKey)) {
        // `ClaimToday` indexes the marks unchecked, so all 4 must exist; a stored list of 3 gains
        // one that is false.
        stored->m_retentionLog.resize(kFlagCount);
        return *stored;
    }
    LogDataSave fresh;
    fresh.Init(now);
    fresh.Save();
    return fresh;
}

}  // namespace game
