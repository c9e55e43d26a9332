#pragma once

#include <cstdint>
#include <string_view>

// What the games-service managers of the two mobile platforms do alike.

namespace game::games_service {

/// After a sign-in: brings the games-service window back, with the screen that was asked for from it, if any.
void ShowRequestedScreen(bool achievements, bool leaderboards);

// The outcome is only logged.
void ReportProgress(std::string_view id, float percent);
void ReportScore(std::string_view id, std::int64_t score);

}  // namespace game::games_service
