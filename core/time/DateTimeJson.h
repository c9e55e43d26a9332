#pragma once

#include "core/time/DateTime.h"
#include "engine/storage/Json.h"

/// Lets a stored record have `UtcTime` and `LocalTime` fields. They are ISO 8601 texts, the former ending in "Z".
template <class Clock>
struct nlohmann::adl_serializer<std::chrono::time_point<Clock, game::TimeSpan>> {
    using Time = std::chrono::time_point<Clock, game::TimeSpan>;

    static void to_json(engine::Json& json, const Time& time) {
        json = game::FormatDateTime(time.time_since_epoch()) + (std::same_as<Time, game::UtcTime> ? "Z" : "");
    }

    static void from_json(const engine::Json& json, Time& time) {
        const auto sinceEpoch = game::ParseDateTime(json.get<std::string>());
        if (!sinceEpoch) throw engine::JsonError("expected a date and time, found " + engine::DumpJson(json));
        time = Time(*sinceEpoch);
    }
};
