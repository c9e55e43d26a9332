#pragma once

#include <cstdint>
#include <locale>
#include <string>
#include <string_view>

#include "core/Loading.h"
#include "core/Prelude.h"
#include "core/time/DateTime.h"
#include "platform/GamesService.h"

namespace game {

/// The game's link to the platform's games service: sign-in, achievements, leaderboards, and the one saved game in
/// the cloud. What is asked for while nobody is signed in waits for the sign-in, and is dropped if that fails.
class GamesServiceManager final : public Component, public SingleInstance<GamesServiceManager> {
public:
    enum class SaveGameType { None, Save, Load };

    static constexpr std::string_view kSavedGame = "saved_game";

    // That screen is to be shown once the sign-in succeeds.
    bool IsLeadBoardOpen = false;
    bool IsAchivementOpen = false;
    bool IsNoitc = true;  ///< The player is told how the running cloud write ends.
    bool bLogin = false;  ///< How the last sign-in ended. What counts is `IsSignedIn`.

    static bool IsSignedIn();
    void InitializeGamesService();
    void LoginGamesService();
    void LoginCallBackGamesService(platform::SignInStatus status);
    /// The platform's own sign-in goes on.
    void LogoutGamesService();

    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    /// `_value` is in per cent.
    void ReportProgress(std::string_view _id, float _value);
    void ReportScore(std::string_view _id, std::int64_t _value);

    /// Writes the saved game to the cloud, or replaces it by the cloud's copy. With `signIn`, signs in if need be.
    void OpenSavedGame(std::string_view filename, SaveGameType type, bool isNoitc, bool signIn, LoadingType loading);
    /// Takes over a bought freedom from advertising from the cloud's copy, silently.
    void OpenLoadSetting();

    /// What a cloud copy written at that time on the device's clock says of itself: the date and the time as the
    /// given locale writes them, by default the system's.
    static std::string SavedGameDescription(LocalTime at, const std::locale& culture = SystemCulture());
    /// The locale of the environment (LC_ALL, LC_TIME, LANG), read once; the "C" locale when the system lacks it.
    static const std::locale& SystemCulture();

protected:
    void OnCreate() override { InitializeGamesService(); }

private:
    void WriteOpened(platform::SavedGameStatus status, platform::SavedGame game);
    void OnWritten(platform::SavedGameStatus status) const;
    void ReadOpened(platform::SavedGameStatus status, const platform::SavedGame& game);

    SaveGameType m_SaveGameChk = SaveGameType::None;
};

}  // namespace game
