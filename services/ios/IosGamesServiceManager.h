#pragma once

#include <cstdint>
#include <string_view>

#include "core/Loading.h"
#include "core/Prelude.h"

namespace game {

/// What a build for iOS would use in place of `GamesServiceManager`. No scene carries it, and its cloud operations
/// neither write nor read.
class IosGamesServiceManager final : public Component, public SingleInstance<IosGamesServiceManager> {
public:
    enum class SaveGameType { None, Save, Load };

    bool IsLeadBoardOpen = false;
    bool IsAchivementOpen = false;
    bool IsNoitc = false;
    SaveGameType m_SaveGameChk = SaveGameType::None;

    static bool isLogin();
    void LoginGamesService();
    void LoginCallBackGamesService(bool result);
    void LogoutGamesService() {}

    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    void ReportProgress(std::string_view _id, float _value);
    void ReportScore(std::string_view _id, std::int64_t _value);

    void OpenSavedGame(SaveGameType type, bool isNoitc, LoadingType loading);
    void OpenLoadSetting() { StartRoutine(co_OpenLoadSetting()); }

private:
    static Routine OpenSavedGame_iOS() { co_await NextFrame(); }
    static Routine co_OpenLoadSetting() { co_return; }
};

}  // namespace game
