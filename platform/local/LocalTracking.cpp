/*
 * Turns analytics and attribution calls into JSON objects, writes them as lines to a file and
 * raises each one as an event. The public methods only shape their details; `Record` adds the
 * time, service and name, and `Append` deals with the file, its size limit and failures. What is
 * reported while offline is dropped, not queued.
 */
#include "platform/local/LocalTracking.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/storage/AppendLine.h"
#include "engine/storage/Json.h"
#include "engine/time/Environment.h"

namespace platform {

using engine::EnumName;
using engine::Json;

void LocalTracking::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
    Json values = Json::object();
    for (const Parameter& parameter : parameters) {
        // Visiting the variant keeps each value's own type, so a number is written as a number and
        // not as text. If a name occurs twice, the last value wins.
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    Record("analytics", name, {{"parameters", values}});
}

void LocalTracking::SetConsent(const std::map<ConsentType, ConsentStatus>& consent) {
    Json values = Json::object();
    for (const auto& [type, status] : consent) values[std::string(EnumName(type))] = EnumName(status);
    Record("analytics", "SetConsent", {{"parameters", values}});
}

void LocalTracking::StartTracking() {
    Record("attribution", "StartTracking", Json::object());
}

void LocalTracking::Track(StandardEvent event, const Attributes& attributes, const Attributes& customAttributes) {
    // Any outcome but `Normal` drops the event, even `Defer`, as there is no reply to hold back.
    if (m_switchboard.Decide(Call::Track) != Outcome::Normal) return;
    Record("attribution", EnumName(event), {{"attributes", attributes}, {"custom", customAttributes}});
}

void LocalTracking::RegisterPushToken(std::string_view) {
    Record("attribution", "RegisterPushToken", Json::object());
}

void LocalTracking::Record(std::string_view service, std::string_view event, const Attributes& details) {
    const engine::Environment& environment = engine::Engine::Current().environment();
    if (!environment.IsOnline()) return;
    Json line{{"time", environment.Now().time_since_epoch().count()}, {"service", service}, {"event", event}};
    // Merges the details at the top level, so their keys must differ from `time`, `service` and
    // `event`, or they would replace them.
    line.update(details);
    if (!m_file.empty()) Append(engine::DumpJson(line));
    recorded.Raise(line);
}

// A line that cannot be written is lost, as it would be on the way to a server, and the first of a run of them is told.
void LocalTracking::Append(const std::string& line) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_file, error);
    // `error` is tested first because the size is meaningless when it could not be read. The limit
    // is 262144 bytes: at 262100, a line of 44 moves the file away first, while one of 43 is still
    // appended.
    if (!error && size + line.size() >= kFullFileBytes) {
        std::filesystem::rename(m_file, m_file.string() + ".old", error);
    } else {
        error.clear();  // There is no file yet.
    }
    // After a failed rename nothing is written, so a full file does not grow further.
    if (!error) error = engine::AppendLine(m_file, line);
    // The exchange runs only on an error and sets the flag, so just the first failure in a row is
    // logged; a successful write below rearms it.
    if (error && !std::exchange(m_failing, true)) {
        engine::Log::Error(
            fmt::format("local services: {}: cannot write an event ({}); events are lost until it can be",
                        m_file.string(), error.message()));
    }
    if (!error) m_failing = false;
}

}  // namespace platform
