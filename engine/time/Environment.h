#pragma once

#include <chrono>
#include <future>
#include <optional>
#include <string>

namespace engine {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// What a time server said, and what the device's clock read at that moment.
struct NetworkTime {
    UtcTime network;
    UtcTime device;
};
using NetworkTimeQuery = std::future<std::optional<NetworkTime>>;

/// What the game learns from the device about the world outside: the clock, the time zone, the language and the
/// network.
class Environment {
public:
    virtual ~Environment() = default;

    std::string language = "en";  ///< The system's, such as "en", "pt_BR" or "zh_TW".

    virtual UtcTime Now() const = 0;
    /// Real time since the game started, which goes on while the game's own time stands still or falls behind, and
    /// which a change of the device's clock does not move.
    virtual double SecondsSinceStart() const = 0;
    /// Local time minus UTC at the given moment.
    virtual std::chrono::seconds ZoneOffset(UtcTime at) const = 0;
    virtual bool IsOnline() const = 0;
    /// Returns at once. The answer is empty on any failure, and the query may be dropped unanswered.
    virtual NetworkTimeQuery QueryNetworkTime(const std::string& host, int port) const = 0;
};

/// The machine's own clock and time zone.
class SystemEnvironment final : public Environment {
public:
    explicit SystemEnvironment(bool online) : m_online(online) {}

    UtcTime Now() const override;
    double SecondsSinceStart() const override;
    std::chrono::seconds ZoneOffset(UtcTime at) const override;
    bool IsOnline() const override { return m_online; }
    NetworkTimeQuery QueryNetworkTime(const std::string& host, int port) const override;

private:
    bool m_online;
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

/// A clock that starts at a given moment and runs with game time, for games that must repeat exactly.
class ScriptedEnvironment final : public Environment {
public:
    UtcTime start = std::chrono::sys_days{std::chrono::year{2026} / 3 / 2} + std::chrono::hours{9};
    std::chrono::seconds zoneOffset{0};
    std::chrono::milliseconds networkLead{0};  ///< How far the network's clock is ahead of the device's.
    /// How far game time has fallen behind real time since the start, as on a device whose frames come late.
    std::chrono::milliseconds lag{0};
    bool online = true;

    UtcTime Now() const override;
    /// Game time and `lag`, so that a repeated game logs the same.
    double SecondsSinceStart() const override;
    std::chrono::seconds ZoneOffset(UtcTime) const override { return zoneOffset; }
    bool IsOnline() const override { return online; }
    NetworkTimeQuery QueryNetworkTime(const std::string& host, int port) const override;
};

}  // namespace engine
