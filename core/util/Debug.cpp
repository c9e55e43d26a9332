/*
 * Passes each message to the engine's log if the switch of its level is on.
 */
#include "core/util/Debug.h"

#include "engine/base/Log.h"

namespace game {

void Debug::SetVerbose(bool on) {
    engine::Log::ShowInfo(on);
    bLog = bLogWarning = bLogError = bLogException = on;
}

void Debug::Log(std::string_view message) {
    if (bLog) engine::Log::Info(message);
}

void Debug::LogWarning(std::string_view message) {
    if (bLogWarning) engine::Log::Warning(message);
}

void Debug::LogError(std::string_view message) {
    if (bLogError) engine::Log::Error(message);
}

void Debug::LogException(const std::exception& exception) {
    // Exceptions come out at the error level, yet bLogError does not silence them.
    if (bLogException) engine::Log::Error(exception.what());
}

}  // namespace game
