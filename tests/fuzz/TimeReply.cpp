#include <stdexcept>
#include <vector>

#include "core/time/TimeManager.h"
#include "engine/time/Sntp.h"
#include "tests/fuzz/Targets.h"
#include "tools/playtest/Driver.h"

namespace game::fuzz {

void TimeReply(std::string_view bytes) {
    const std::vector<std::uint8_t> reply(bytes.begin(), bytes.end());
    const std::optional<UtcTime> time = engine::sntp::ReadReply(reply);
    if (!time) return;

    // The game then runs on the server's clock, wherever that stands, with a gift and notifications to plan.
    Driver driver;
    driver.environment().networkLead = *time - driver.environment().Now();
    driver.Boot();
    TimeManager& clock = *TimeManager::Instance();
    if (clock.Now() - driver.environment().Now() != driver.environment().networkLead) {
        throw std::logic_error("the game did not take the server's time");
    }
    clock.IsDailyReward();
    clock.GetDayCounter();
    clock.IsHotTimeReward();
    clock.HotTimeReward();
    clock.SetNotification(true);
    clock.SetAdCoinCoolTime();
    driver.Settle();
}

}  // namespace game::fuzz
