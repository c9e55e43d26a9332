#pragma once

#include <vector>

#include "engine/storage/Preferences.h"
#include "engine/time/Routine.h"
#include "platform/Notifications.h"
#include "platform/local/Switchboard.h"

namespace platform {

/// Notifications as toasts over the game. Those that fall due while it is not running are never shown.
class LocalNotifications final : public Notifications {
public:
    LocalNotifications(Switchboard& switchboard, engine::Preferences& state)
        : m_switchboard(switchboard), m_state(state) {}

    void RequestPermission() override;
    Permission PermissionStatus() const override { return m_permission; }

    void Initialize() override;
    std::optional<NotificationChannel> FindChannel(std::string_view id) const override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void DeleteChannel(std::string_view id) override;

    /// One for a channel that is not registered is dropped.
    void Send(const Notification& notification, std::string_view channelId) override;
    void CancelAll() override;

    const std::vector<Notification>& Scheduled() const { return m_scheduled; }

private:
    engine::Routine Co_Deliver();
    void StoreSchedule();

    Switchboard& m_switchboard;
    engine::Preferences& m_state;
    Permission m_permission = Permission::NotRequested;
    std::vector<NotificationChannel> m_channels;
    std::vector<Notification> m_scheduled;
    engine::RoutineHandle m_delivery;
};

}  // namespace platform
