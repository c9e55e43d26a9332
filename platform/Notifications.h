#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct NotificationChannel {
    enum class Importance { Low, Default, High };
    enum class LockScreen { Secret, Private, Public };

    std::string id;
    std::string name;
    std::string description;
    Importance importance = Importance::Default;
    bool showBadge = false;
    bool bypassDoNotDisturb = false;
    bool lights = false;
    bool vibration = false;
    LockScreen lockScreen = LockScreen::Public;
};

struct Notification {
    std::string title;
    std::string body;
    std::chrono::local_time<std::chrono::milliseconds> fireTime;
    bool bigText = false;
    bool showTimestamp = false;
};

/// Messages that the device shows at a later time, whether or not the game is running then.
class Notifications {
public:
    enum class Permission { NotRequested, Pending, Allowed, Denied };

    virtual ~Notifications() = default;

    /// Asks the player, unless they have decided before. `PermissionStatus` is `Pending` until there is an answer.
    virtual void RequestPermission() = 0;
    virtual Permission PermissionStatus() const = 0;

    virtual void Initialize() = 0;
    virtual std::optional<NotificationChannel> FindChannel(std::string_view id) const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void DeleteChannel(std::string_view id) = 0;

    virtual void Send(const Notification& notification, std::string_view channelId) = 0;
    /// Both those that are scheduled and those on display.
    virtual void CancelAll() = 0;
};

}  // namespace platform
