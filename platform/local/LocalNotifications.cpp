/*
 * Keeps scheduled notifications in a list and shows them as toasts when their time comes.
 * `Initialize` fills the list from the preferences and starts one delivery routine, which looks at
 * the list once a second. `Send` and `CancelAll` change the list, and so does a delivery; after
 * each change the whole list is written back, so the stored record mirrors the one in memory. Fire
 * times are local wall-clock times, which is why they are compared with `LocalNow` and not with
 * UTC.
 */
#include "platform/local/LocalNotifications.h"

#include "engine/scene/Engine.h"
#include "engine/time/Environment.h"
#include "platform/local/LocalRecords.h"
#include "platform/local/screens/Overlay.h"

namespace platform {
namespace {

using WallClock = decltype(Notification::fireTime);

constexpr std::string_view kScheduleKey = "notifications";
constexpr float kSecondsBetweenLooks = 1;

struct Appointment {
    std::string title;
    std::string body;
    std::int64_t localMilliseconds = 0;
};
BOOST_DESCRIBE_STRUCT(Appointment, (), (title, body, localMilliseconds))

WallClock LocalNow() {
    const engine::Environment& environment = engine::Engine::Current().environment();
    const engine::UtcTime now = environment.Now();
    return WallClock(now.time_since_epoch() + environment.ZoneOffset(now));
}

}  // namespace

void LocalNotifications::RequestPermission() {
    // Only the first request asks; while it is pending, or once it is answered, further calls
    // change nothing.
    if (m_permission != Permission::NotRequested) return;
    m_switchboard.Answer(Call::NotificationPermission, [this](Outcome outcome) {
        m_permission = outcome == Outcome::Normal ? Permission::Allowed : Permission::Denied;
    });
    // Set after `Answer` so that a request which throws leaves the status at `NotRequested` and
    // can be made again.
    m_permission = Permission::Pending;
}

void LocalNotifications::Initialize() {
    // A second run would load the stored appointments into the list again and show each twice.
    if (m_delivery.IsRunning()) return;
    for (const Appointment& stored : LoadRecord<std::vector<Appointment>>(m_state, kScheduleKey)) {
        const WallClock fireTime{std::chrono::milliseconds(stored.localMilliseconds)};
        // One stored for 10:00 is skipped when this runs at 10:05; its entry leaves the record
        // with the next `StoreSchedule`.
        if (fireTime > LocalNow()) m_scheduled.push_back({stored.title, stored.body, fireTime});
    }
    m_delivery = Overlay::Instance()->StartRoutine(Co_Deliver());
}

engine::Routine LocalNotifications::Co_Deliver() {
    for (;;) {
        co_await engine::Seconds(kSecondsBetweenLooks);
        const auto next = std::ranges::min_element(m_scheduled, {}, &Notification::fireTime);
        // The end check must come first, as an empty list has no earliest element. One
        // notification is taken per look, so three due together appear about a second apart.
        if (next == m_scheduled.end() || next->fireTime > LocalNow()) continue;
        // Without permission a due notification is still removed below, so granting it later
        // brings up no backlog.
        if (m_permission == Permission::Allowed) Overlay::Instance()->ShowToast(next->title, next->body);
        m_scheduled.erase(next);
        StoreSchedule();
    }
}

std::optional<NotificationChannel> LocalNotifications::FindChannel(std::string_view id) const {
    const auto found = std::ranges::find(m_channels, id, &NotificationChannel::id);
    return found == m_channels.end() ? std::nullopt : std::optional(*found);
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Removing the old entry first keeps identifiers unique and makes registering again an update.
    DeleteChannel(channel.id);
    m_channels.push_back(channel);
}

void LocalNotifications::DeleteChannel(std::string_view id) {
    std::erase_if(m_channels, [id](const NotificationChannel& channel) { return channel.id == id; });
}

void LocalNotifications::Send(const Notification& notification, std::string_view channelId) {
    if (!FindChannel(channelId)) return;
    // The stored appointments must be in the list before it is written back, or this one would
    // replace them all.
    Initialize();
    m_scheduled.push_back(notification);
    StoreSchedule();
}

void LocalNotifications::CancelAll() {
    m_scheduled.clear();
    StoreSchedule();
    Overlay::Instance()->ClearToasts();
}

void LocalNotifications::StoreSchedule() {
    std::vector<Appointment> appointments;
    for (const Notification& each : m_scheduled) {
        appointments.push_back({each.title, each.body, each.fireTime.time_since_epoch().count()});
    }
    SetRecord(m_state, kScheduleKey, appointments);
}

}  // namespace platform
