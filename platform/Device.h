#pragma once

#include <string>

namespace platform {

/// The device that the game runs on, and the game as it is installed there.
class Device {
public:
    enum class Kind { Desktop, Android, Ios, MacOs };

    struct Info {
        Kind kind = Kind::Desktop;
        std::string uniqueIdentifier;
        std::string model;
        std::string operatingSystem;
        std::string graphicsVersion;
        std::string productName;
        std::string version;
    };

    virtual ~Device() = default;

    virtual const Info& GetInfo() const = 0;
    /// A web or "mailto:" address; any other kind is refused. False when it was refused, or nothing could open it.
    virtual bool OpenLink(const std::string& address) = 0;
};

}  // namespace platform
