#pragma once

#include <exception>
#include <string_view>

namespace game {

/// The log that the game writes through. Each level reaches the engine's log only while its switch is on, and all
/// four are off unless `--verbose` is given.
class Debug {
public:
    static inline bool bLog = false;
    static inline bool bLogWarning = false;
    static inline bool bLogError = false;
    static inline bool bLogException = false;

    /// Turns all four switches.
    static void SetVerbose(bool on);

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& exception);
};

}  // namespace game
