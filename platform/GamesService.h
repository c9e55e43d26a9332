#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

enum class SignInStatus { Success, InternalError, Canceled };

enum class SavedGameStatus {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4
};

/// An opened slot, and what is noted about the copy in it.
struct SavedGame {
    std::string name;
    std::string description;
    std::chrono::seconds playedTime{0};
};

/// The player's account with the platform: achievements, leaderboards and saved games.
class GamesService {
public:
    virtual ~GamesService() = default;

    /// Its own, in every language.
    virtual std::string Name() const = 0;

    /// Comes before any request.
    virtual void Activate(bool debugLog) = 0;
    virtual bool IsSignedIn() const = 0;
    virtual void SignIn(std::function<void(SignInStatus)> done) = 0;

    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
    virtual void ReportProgress(std::string achievementId, double percent, std::function<void(bool)> done) = 0;
    virtual void ReportScore(std::string leaderboardId, std::int64_t score, std::function<void(bool)> done) = 0;

    /// From the cache or the network. Of conflicting copies, the one with the longest played time is kept.
    virtual void OpenSavedGame(std::string name, std::function<void(SavedGameStatus, const SavedGame&)> done) = 0;
    /// A slot that has never been written gives no bytes.
    virtual void ReadSavedGame(SavedGame game, std::function<void(SavedGameStatus, const std::string& bytes)> done) = 0;
    virtual void CommitSavedGame(SavedGame game, std::string bytes, std::function<void(SavedGameStatus)> done) = 0;
};

}  // namespace platform
