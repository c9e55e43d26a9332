#pragma once

#include "engine/storage/Preferences.h"
#include "platform/GamesService.h"
#include "platform/local/Listing.h"
#include "platform/local/Switchboard.h"

namespace platform {

/// A games service with one player, who signs in without being asked, and whose cloud is the data folder.
class LocalGamesService final : public GamesService {
public:
    LocalGamesService(Switchboard& switchboard, engine::Preferences& state, const Listing& listing)
        : m_switchboard(switchboard), m_state(state), m_listing(listing) {}

    std::string Name() const override { return "Bakery Club"; }
    void Activate(bool) override {}
    bool IsSignedIn() const override { return m_signedIn; }
    void SignIn(std::function<void(SignInStatus)> done) override;

    void ShowAchievements() override;
    void ShowLeaderboards() override;
    void ReportProgress(std::string achievementId, double percent, std::function<void(bool)> done) override;
    void ReportScore(std::string leaderboardId, std::int64_t score, std::function<void(bool)> done) override;

    void OpenSavedGame(std::string name, std::function<void(SavedGameStatus, const SavedGame&)> done) override;
    void ReadSavedGame(SavedGame game, std::function<void(SavedGameStatus, const std::string&)> done) override;
    void CommitSavedGame(SavedGame game, std::string bytes, std::function<void(SavedGameStatus)> done) override;

    /// The highest that has been reported for an achievement or a leaderboard; 0 for none.
    std::int64_t Best(const std::string& id) const;

private:
    void Report(std::string id, std::int64_t value, std::function<void(bool)> done);
    SavedGameStatus StatusOf(Outcome outcome) const;

    Switchboard& m_switchboard;
    engine::Preferences& m_state;
    const Listing& m_listing;
    bool m_signedIn = false;
};

}  // namespace platform
