#pragma once

#include <string_view>
#include <vector>

#include "core/time/DateTime.h"

namespace game {

/// What analytics remembers between runs, so that each of its once-only events is sent once.
struct LogDataSave {
    enum class RetentionLog { retention, inter_ad, reward_ad, play_retention, end };

    static constexpr std::string_view kKey = "LogDataSave";

    UtcTime m_dailyFirstOpen = kNoUtcTime;
    UtcTime m_retentionTime = kNoUtcTime;  ///< When the counter last advanced.
    int m_retentionCounter = 0;            ///< Days played in a row after the first; -1 for good once one was missed.
    std::vector<bool> m_retentionLog;      ///< What has been logged today, by `RetentionLog`.
    int m_ump_consent_ui_request = 0;
    int m_ump_consent_ui_yes = 0;

    void Init(UtcTime now);
    void Save() const;
    /// The stored record, or else a new one, which is stored.
    static LogDataSave Load(UtcTime now);
};

}  // namespace game
