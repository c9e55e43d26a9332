#pragma once

#include <chrono>

namespace engine {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// What the game learns from the device about the world outside: the clock, the time zone and the network.
class Environment {
public:
    virtual ~Environment() = default;

    virtual UtcTime Now() const = 0;
    /// Local time minus UTC at the given moment.
    virtual std::chrono::seconds ZoneOffset(UtcTime at) const = 0;
    virtual bool IsOnline() const = 0;
};

/// The machine's own clock and time zone.
class SystemEnvironment final : public Environment {
public:
    explicit SystemEnvironment(bool online) : m_online(online) {}

    UtcTime Now() const override;
    std::chrono::seconds ZoneOffset(UtcTime at) const override;
    bool IsOnline() const override { return m_online; }

private:
    bool m_online;
};

/// A clock that starts at a given moment and runs with game time, for games that must repeat exactly.
class ScriptedEnvironment final : public Environment {
public:
    UtcTime start = std::chrono::sys_days{std::chrono::year{2026} / 3 / 2} + std::chrono::hours{9};
    std::chrono::seconds zoneOffset{0};
    bool online = true;

    UtcTime Now() const override;
    std::chrono::seconds ZoneOffset(UtcTime) const override { return zoneOffset; }
    bool IsOnline() const override { return online; }
};

}  // namespace engine
