#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Environment.h"

namespace game {

using engine::UtcTime;
/// What the device's wall clock reads.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;
using TimeSpan = std::chrono::milliseconds;

/// The first moment of the year 1 stands for "no value".
inline constexpr UtcTime kNoUtcTime = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};
inline constexpr LocalTime kNoLocalTime{kNoUtcTime.time_since_epoch()};
/// The last moment of the last year that the calendar can name, the latest that a stored time can say.
inline constexpr UtcTime kLastUtcTime =
    std::chrono::sys_days{std::chrono::year::max() / 12 / 31} + std::chrono::days{1} - std::chrono::milliseconds{1};

LocalTime LocalNow();

template <class Time>
Time StartOfDay(Time time) {
    return std::chrono::floor<std::chrono::days>(time);
}

template <class Time>
std::chrono::year_month_day DateOf(Time time) {
    return std::chrono::floor<std::chrono::days>(time);
}

/// The time since 1970 as "2026-03-02T09:00:00.000", and back; a year after 9999 has five digits. Reading allows a
/// closing "Z" and no fraction. A time before the year 1 or after `kLastUtcTime` is written as the nearer of the two,
/// so that whatever is written can be read.
std::string FormatDateTime(TimeSpan sinceEpoch);
std::optional<TimeSpan> ParseDateTime(std::string_view text);

}  // namespace game
