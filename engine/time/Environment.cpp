#include "engine/time/Environment.h"

#include <ctime>

#include "engine/time/Time.h"

namespace engine {

UtcTime SystemEnvironment::Now() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemEnvironment::ZoneOffset(UtcTime at) const {
    const std::time_t moment = std::chrono::floor<std::chrono::seconds>(at).time_since_epoch().count();
    std::tm local{};
    return std::chrono::seconds(localtime_r(&moment, &local) ? local.tm_gmtoff : 0);
}

UtcTime ScriptedEnvironment::Now() const {
    return start + std::chrono::milliseconds(Time::Frame() * 1000 / Time::kFramesPerSecond);
}

}  // namespace engine
