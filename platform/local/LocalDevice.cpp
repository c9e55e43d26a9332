/*
 * Describes the computer from what uname reports, and either opens links or merely notes them
 * down, as the constructor was told.
 */
#include "platform/local/LocalDevice.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include <random>

#include "engine/backend/Desktop.h"
#include "engine/base/Log.h"

namespace platform {
namespace {

std::string Identifier(engine::Preferences& state) {
    constexpr std::string_view kKey = "device.id";
    // Made only when the key is missing, so the same preferences keep giving the same identifier.
    // Two 32-bit numbers, each padded to eight hexadecimal digits, make 16 characters.
    if (!state.HasKey(kKey)) {
        std::random_device random;
        state.SetString(kKey, fmt::format("{:08x}{:08x}", random(), random()));
    }
    return state.GetString(kKey);
}

}  // namespace

LocalDevice::LocalDevice(engine::Preferences& state, std::string productName, std::string version, bool opensLinks)
    : m_opensLinks(opensLinks) {
    // Zeroed first, so that its texts are empty if uname fails.
    utsname system{};
    uname(&system);
    info = {.uniqueIdentifier = Identifier(state),
            .model = fmt::format("Desktop ({})", system.machine),
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .graphicsVersion = "OpenGL ES 3.0",
            .productName = std::move(productName),
            .version = std::move(version)};
}

bool LocalDevice::OpenLink(const std::string& address) {
    // A withheld link gives the answer that was set beforehand, and logs no warning even when that
    // is false.
    if (!m_opensLinks) {
        withheldLinks.push_back(address);
        return withheldLinksOpen;
    }
    const bool opened = engine::desktop::OpenLink(address);
    if (!opened) engine::Log::Warning("cannot open \"" + address + "\"");
    return opened;
}

}  // namespace platform
