/*
 * Keeps the player's best results and saved games as records in the preferences. Reports and
 * saved-game requests go through the switchboard, and StatusOf then joins the outcome with the
 * sign-in state, so they are refused until SignIn has succeeded once. The achievement and
 * leaderboard sheets read the stored bests directly, signed in or not.
 */
#include "platform/local/LocalGamesService.h"

#include <fmt/format.h>

#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/local/LocalRecords.h"
#include "platform/local/screens/Overlay.h"
#include "platform/local/screens/Sheet.h"

namespace platform {

using engine::Node;

namespace {

constexpr int kUnlocked = 100;  // Per cent.

struct Slot {
    std::string description;
    std::int64_t playedSeconds = 0;
    std::string bytes;
};
// Boost.Describe knows only the members named here, so a new one must be added to this list as
// well.
BOOST_DESCRIBE_STRUCT(Slot, (), (description, playedSeconds, bytes))

std::string SlotKey(const std::string& name) {
    return "games.slot." + name;
}

// Achievements and leaderboards share this prefix, so an id used for both would share one record.
std::string BestKey(const std::string& id) {
    return "games.best." + id;
}

Sheet& OpenList(std::string_view name) {
    Sheet& sheet = Overlay::Instance()->OpenSheet(name);
    sheet.DismissOn("sheet_close");
    return sheet;
}

// Relies on the sheet having a child called content, and on the row template having a name and a
// picture.
Node& AddRow(const Sheet& sheet, const std::string& rowTemplate, const Listing::Entry& entry) {
    Node& row = engine::Template::Load("Templates/Platform/" + rowTemplate).Instantiate(sheet.node().Child("content"));
    row.Child<engine::Text>("name").SetText(entry.title);
    row.Child<engine::Image>("picture").SetSprite(entry.picture);
    return row;
}

}  // namespace

void LocalGamesService::SignIn(std::function<void(SignInStatus)> done) {
    m_switchboard.Answer(Call::SignIn, [this, done](Outcome outcome) {
        if (outcome != Outcome::Normal)
            return done(outcome == Outcome::Cancel ? SignInStatus::Canceled : SignInStatus::InternalError);
        // Set before the callback, which may therefore use the service at once. A later sign-in
        // that fails does not take it back.
        m_signedIn = true;
        done(SignInStatus::Success);
    });
}

void LocalGamesService::ShowAchievements() {
    const Sheet& sheet = OpenList("achievements_sheet");
    const std::vector<Listing::Entry> achievements = m_listing.Achievements();
    int won = 0;
    for (const Listing::Entry& achievement : achievements) {
        // Unlocking is not stored: it follows from the best percentage each time the sheet is
        // opened.
        const bool unlocked = Best(achievement.id) >= kUnlocked;
        AddRow(sheet, unlocked ? "achievement_won" : "achievement_locked", achievement);
        won += unlocked;
    }
    sheet.SetText("count", fmt::format("{} / {}", won, achievements.size()));
}

void LocalGamesService::ShowLeaderboards() {
    const Sheet& sheet = OpenList("leaderboards_sheet");
    for (const Listing::Entry& board : m_listing.Leaderboards()) {
        AddRow(sheet, "leaderboard_row", board)
            .Child<engine::Text>("best")
            .SetText(fmt::format("{}", fmt::group_digits(Best(board.id))));
    }
}

void LocalGamesService::ReportProgress(std::string achievementId, double percent, std::function<void(bool)> done) {
    // The fraction is cut off, not rounded: 99.9 is kept as 99, and the achievement stays locked
    // until a full 100 is reported.
    Report(std::move(achievementId), static_cast<std::int64_t>(percent), std::move(done));
}

void LocalGamesService::ReportScore(std::string leaderboardId, std::int64_t score, std::function<void(bool)> done) {
    Report(std::move(leaderboardId), score, std::move(done));
}

void LocalGamesService::Report(std::string id, std::int64_t value, std::function<void(bool)> done) {
    m_switchboard.Answer(Call::Report, [=, this](Outcome outcome) {
        // The status is worked out when the answer comes, so a sign-in completed in the meantime
        // counts.
        const bool accepted = StatusOf(outcome) == SavedGameStatus::Success;
        // Only a higher value replaces the record, yet a lower or equal one is still reported as
        // accepted. As the best starts at 0, a first score of 0 or less is not stored.
        if (accepted && value > Best(id)) {
            SetRecord(m_state, BestKey(id), value);
            m_state.Save();
        }
        done(accepted);
    });
}

std::int64_t LocalGamesService::Best(const std::string& id) const {
    return LoadRecord<std::int64_t>(m_state, BestKey(id));
}

SavedGameStatus LocalGamesService::StatusOf(Outcome outcome) const {
    // Comes before the outcome, so without a sign-in even a normal answer is an authentication
    // error. Afterwards failing and cancelling both read as a timeout.
    if (!m_signedIn) return SavedGameStatus::AuthenticationError;
    return outcome == Outcome::Normal ? SavedGameStatus::Success : SavedGameStatus::TimeoutError;
}

void LocalGamesService::OpenSavedGame(std::string name, std::function<void(SavedGameStatus, const SavedGame&)> done) {
    m_switchboard.Answer(Call::OpenSavedGame, [=, this](Outcome outcome) {
        // Looked up whatever the status, so the callback gets a described game even on failure and
        // must go by the status.
        const auto slot = LoadRecord<Slot>(m_state, SlotKey(name));
        done(StatusOf(outcome), {name, slot.description, std::chrono::seconds(slot.playedSeconds)});
    });
}

void LocalGamesService::ReadSavedGame(SavedGame game, std::function<void(SavedGameStatus, const std::string&)> done) {
    m_switchboard.Answer(Call::ReadSavedGame, [=, this](Outcome outcome) {
        const SavedGameStatus status = StatusOf(outcome);
        // The bytes are loaded only on success.
        done(status, status == SavedGameStatus::Success ? LoadRecord<Slot>(m_state, SlotKey(game.name)).bytes : "");
    });
}

void LocalGamesService::CommitSavedGame(SavedGame game, std::string bytes, std::function<void(SavedGameStatus)> done) {
    m_switchboard.Answer(Call::CommitSavedGame, [=, this](Outcome outcome) {
        if (const SavedGameStatus status = StatusOf(outcome); status != SavedGameStatus::Success) return done(status);
        // Replaces the whole slot in one record, so the bytes never stand beside the description
        // or playing time of an earlier commit.
        SetRecord(m_state, SlotKey(game.name), Slot{game.description, game.playedTime.count(), bytes});
        // Success is reported only once the preferences have been saved.
        done(m_state.Save() ? SavedGameStatus::Success : SavedGameStatus::InternalError);
    });
}

}  // namespace platform
