#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// The engine's log. Lines go to standard error unless a sink takes them.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    static void Info(std::string_view message) { Write(Level::Info, message); }
    static void Warning(std::string_view message) { Write(Level::Warning, message); }
    static void Error(std::string_view message) { Write(Level::Error, message); }
    static void Write(Level level, std::string_view message);

    /// Standard error gets only warnings and errors until this is switched on.
    static void ShowInfo(bool shown);

    /// Returns the previous sink; an empty one means standard error.
    static Sink SetSink(Sink sink);
};

}  // namespace engine
