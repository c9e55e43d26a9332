/*
 * Answers questions about time either from the system's clocks and network, or from the frame
 * counter and preset fields. Network time comes as a future in both cases, and it is ready at once
 * when the answer is already known.
 */
#include "engine/time/Environment.h"

#include <ctime>
#include <thread>

#include "engine/time/Sntp.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

UtcTime SystemNow() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

NetworkTimeQuery Answered(std::optional<NetworkTime> answer) {
    std::promise<std::optional<NetworkTime>> promise;
    promise.set_value(answer);
    return promise.get_future();
}

}  // namespace

UtcTime SystemEnvironment::Now() const {
    return SystemNow();
}

double SystemEnvironment::SecondsSinceStart() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

// A name look-up cannot be interrupted, so the thread owns all that it uses and nobody ever waits for it.
NetworkTimeQuery SystemEnvironment::QueryNetworkTime(const std::string& host, int port) const {
    if (!m_online) return Answered(std::nullopt);
    std::packaged_task<std::optional<NetworkTime>()> ask([host, port]() -> std::optional<NetworkTime> {
        // The system clock is read after the reply has come, so both times belong to nearly the
        // same moment.
        if (const std::optional<UtcTime> time = sntp::Query(host, port)) return NetworkTime{*time, SystemNow()};
        return std::nullopt;
    });
    // The future must be taken before the task moves into its thread. Unlike one from
    // `std::async`, it does not block when dropped.
    NetworkTimeQuery query = ask.get_future();
    std::thread(std::move(ask)).detach();
    return query;
}

std::chrono::seconds SystemEnvironment::ZoneOffset(UtcTime at) const {
    // Rounds down before 1970 too, where a plain cast would round towards zero.
    const std::time_t moment = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
    std::tm local{};
    return std::chrono::seconds(localtime_r(&moment, &local) ? local.tm_gmtoff : 0);
}

UtcTime ScriptedEnvironment::Now() const {
    // Multiplies first because the division is between integers: at 60 frames per second, frame 1
    // is 16 ms, not 0.
    return start + std::chrono::milliseconds(Time::Frame() * 1000 / Time::kFramesPerSecond);
}

double ScriptedEnvironment::SecondsSinceStart() const {
    return Time::Now() + std::chrono::duration<double>(lag).count();
}

NetworkTimeQuery ScriptedEnvironment::QueryNetworkTime(const std::string&, int) const {
    return online ? Answered(NetworkTime{Now() + networkLead, Now()}) : Answered(std::nullopt);
}

}  // namespace engine
