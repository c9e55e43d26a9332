/*
 * Decides when the two daily hot times run, pays their gift once in each, and plans the
 * notifications that announce them. The table kHotTimes ties each span to the record field holding
 * the moment after which it pays again. FillHotTimes gives empty fields their first value,
 * IsHotTimeReward compares the time with them, and HotTimeReward moves them on to the next day.
 * SetNotification stores the player's choice, then has Initialize_Notification plan anew.
 * FillHotTimes needs a loaded record; the other methods do without one and then grant nothing.
 */
#include <fmt/format.h>

#include <array>

#include "core/GameManager.h"
#include "core/PlayerAssetManager.h"
#include "core/tables/TableDataManager.h"
#include "core/time/TimeManager.h"
#include "engine/base/Log.h"
#include "platform/Notifications.h"
#include "platform/Services.h"
#include "screens/windows/WindowManager.h"
#include "screens/windows/shop/AdRewardWindow.h"

namespace game {
namespace {

using std::chrono::days;
using std::chrono::hours;

constexpr int kNotificationTitleText = 150;
constexpr int kNotificationBodyText = 151;
constexpr int kRewardTitleText = 152;
constexpr int kRewardInfoText = 153;
constexpr int kNotifiedDays = 5;
constexpr std::string_view kChannel = "HotTime";

/// One of the two daily spans in which a gift waits.
struct HotTime {
    int startHour, endHour;
    LocalTime TimeManager::TimeDataSave::*paysAfter;

    LocalTime StartOn(LocalTime day) const { return StartOfDay(day) + hours(startHour); }
    // Half open: for the first span 11:00 is in and 13:00 is out. Both ends are taken on the day
    // of `time`, so a span cannot cross midnight.
    bool Contains(LocalTime time) const { return time >= StartOn(time) && time < StartOfDay(time) + hours(endHour); }
    // The minute's margin lets the strict `now > paysAfter` hold at the very start: for 11:00 the
    // mark is 10:59.
    LocalTime JustBeforeStartOn(LocalTime day) const { return StartOn(day) - std::chrono::minutes(1); }
    // At 10:00 this is today's 11:00; at 11:00 sharp or later it is tomorrow's, so a span already
    // running is not announced.
    LocalTime NextStartAfter(LocalTime time) const { return StartOn(time < StartOn(time) ? time : time + days(1)); }
};

constexpr std::array<HotTime, 2> kHotTimes{{
    {TimeManager::HOT_TIME1_START, TimeManager::HOT_TIME1_END, &TimeManager::TimeDataSave::m_hotTimeReward1},
    {TimeManager::HOT_TIME2_START, TimeManager::HOT_TIME2_END, &TimeManager::TimeDataSave::m_hotTimeReward2},
}};

const HotTime* HotTimeAt(LocalTime time) {
    const auto found = std::ranges::find_if(kHotTimes, [time](const HotTime& hot) { return hot.Contains(time); });
    return found == kHotTimes.end() ? nullptr : &*found;
}

std::string TextOf(int number) {
    return TableDataManager::Instance()->GetLocalizeText(number);
}

void EnsureChannel(platform::Notifications& notifications) {
    using Channel = platform::NotificationChannel;
    if (const std::optional<Channel> existing = notifications.FindChannel(kChannel)) {
        if (existing->importance == Channel::Importance::High) return;
        Log::Info("isChannel faise");
    }
    Log::Info("RegisterNotificationChannel");
    // Reached when there is no channel yet, or one whose importance is not High.
    notifications.DeleteChannel(kChannel);
    notifications.RegisterChannel({.id = std::string(kChannel),
                                   .name = std::string(kChannel),
                                   .description = "HotTime notifications",
                                   .importance = Channel::Importance::High,
                                   .showBadge = true,
                                   .lockScreen = Channel::LockScreen::Private});
}

platform::Notification Announce(const HotTime& hot, LocalTime start) {
    return {.title = TextOf(kNotificationTitleText),
            .body = fmt::format("{} ({:02}:00 ~ {:02}:00)", TextOf(kNotificationBodyText), hot.startHour, hot.endHour),
            .fireTime = start,
            .bigText = true,
            .showTimestamp = true};
}

}  // namespace

bool TimeManager::IsHotTime() const {
    return HotTimeAt(LocalNow()) != nullptr;
}

bool TimeManager::IsHotTimeReward() const {
    const LocalTime now = LocalNow();
    const HotTime* hot = HotTimeAt(now);
    return hot && m_timeDataSave && now > (*m_timeDataSave).*hot->paysAfter;
}

void TimeManager::HotTimeReward() {
    const LocalTime now = LocalNow();
    const HotTime* hot = HotTimeAt(now);
    if (!hot || !m_timeDataSave) return;
    LocalTime& paysAfter = (*m_timeDataSave).*hot->paysAfter;
    const bool granted = now > paysAfter;
    // Paid on Monday at 11:30, the mark moves to Tuesday 10:59, so the rest of Monday's span pays
    // nothing.
    if (granted) paysAfter = hot->JustBeforeStartOn(now + days(1));
    Save();
    if (!granted) return;

    // The reward is booked and saved by now, so a window that does not open leaves it spent.
    if (auto* gift = WindowManager::Instance()->Open<AdRewardWindow>(WindowIds::ad_reward_window)) {
        gift->SetItem(TextOf(kRewardTitleText), TextOf(kRewardInfoText), AdRewardWindow::ItemType::Gold,
                      AdRewardWindow::ItemType::None, PlayerAssetManager::HOT_TIME_COIN, 0, nullptr);
    }
}

void TimeManager::SetNotification(bool bNoti) {
    if (!m_timeDataSave) return;
    m_timeDataSave->m_notification = bNoti;
    Save();
    Initialize_Notification();
}

void TimeManager::Initialize_Notification() {
    if (!GameManager::Instance()->IsRequestNotificationPermission) return;
    platform::Notifications& notifications = platform::Services::Current().notifications;
    notifications.Initialize();
    // Earlier plans go first; otherwise each call would add the same announcements again.
    notifications.CancelAll();
    if (!IsNotification()) {
        notifications.DeleteChannel(kChannel);
        return;
    }

    EnsureChannel(notifications);
    const LocalTime now = LocalNow();
    // Ten in all. Planned at 12:00, the first span's five begin tomorrow and the second's today.
    for (int day = 0; day < kNotifiedDays; ++day) {
        for (const HotTime& hot : kHotTimes)
            notifications.Send(Announce(hot, hot.NextStartAfter(now) + days(day)), kChannel);
    }
}

// A new player is paid today only by a hot time that they have started in.
void TimeManager::FillHotTimes() {
    const LocalTime now = LocalNow();
    for (const HotTime& hot : kHotTimes) {
        LocalTime& paysAfter = (*m_timeDataSave).*hot.paysAfter;
        // Only empty marks are filled. At 12:00 the first becomes today's 10:59 and pays at once,
        // the second tomorrow's 19:59, so tonight's span does not pay.
        if (paysAfter == kNoLocalTime) paysAfter = hot.JustBeforeStartOn(hot.Contains(now) ? now : now + days(1));
    }
}

}  // namespace game
