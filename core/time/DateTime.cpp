/*
 * Turns times into a fixed text form and back, and reads the device's wall clock. Parsing checks
 * itself by formatting its result again, so the two functions must change together.
 */
#include "core/time/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>

#include "engine/scene/Engine.h"

namespace game {

LocalTime LocalNow() {
    const engine::Environment& environment = engine::Engine::Current().environment();
    const UtcTime now = environment.Now();
    // With a zone offset of nine hours, 20:00 UTC reads as 05:00 on the next day.
    return LocalTime(now.time_since_epoch() + environment.ZoneOffset(now));
}

std::string FormatDateTime(TimeSpan sinceEpoch) {
    const UtcTime time = std::clamp(UtcTime(sinceEpoch), kNoUtcTime, kLastUtcTime);
    const std::chrono::year_month_day date = DateOf(time);
    // `StartOfDay` rounds down, so the clock part is not negative even before 1970: -1 ms gives
    // 23:59:59.999.
    const std::chrono::hh_mm_ss clock(time - StartOfDay(time));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", int{date.year()}, unsigned{date.month()},
                       unsigned{date.day()}, clock.hours().count(), clock.minutes().count(), clock.seconds().count(),
                       clock.subseconds().count());
}

std::optional<TimeSpan> ParseDateTime(std::string_view text) {
    using namespace std::chrono;
    if (text.ends_with('Z')) text.remove_suffix(1);
    // Supplies the missing fraction, so that one pattern and the final comparison serve both
    // forms.
    const std::string full = std::string(text) + (text.find('.') == text.npos ? ".000" : "");

    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, ms = 0;
    if (std::sscanf(full.c_str(), "%5u-%2u-%2uT%2u:%2u:%2u.%3u", &y, &mo, &d, &h, &mi, &s, &ms) != 7)
        return std::nullopt;
    if (y > static_cast<unsigned>(int{year::max()})) return std::nullopt;  // A year would hold another number.
    const year_month_day date{year(static_cast<int>(y)), month(mo), day(d)};
    if (!date.ok()) return std::nullopt;
    // An hour of 24 rolls over into the next day here, so the text written from it differs and is
    // refused.
    const TimeSpan sinceEpoch =
        sys_days(date).time_since_epoch() + hours(h) + minutes(mi) + seconds(s) + milliseconds(ms);
    // Whatever else is wrong with the text keeps it from being written the same way again.
    return FormatDateTime(sinceEpoch) == full ? std::optional(sinceEpoch) : std::nullopt;
}

}  // namespace game
