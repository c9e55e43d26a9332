#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/Enums.h"
#include "core/Prelude.h"
#include "core/save/GameData.h"

namespace game {

class UI_Base;

/// The application's shell in the main scene: it runs start-up, owns the saved game, chooses the live screen root,
/// sizes the cameras, and hands stages to the match engine and back.
class GameManager final : public Component, public SingleInstance<GameManager> {
public:
    enum class LeaderBoard { BestScore, BsetStage, StartCollector };
    enum class Achivenment { StageClear, StartCollector, Combo, Score };

    /// Raised once for each change of the screen's size, after the cameras have followed it.
    static inline PerScene<Event<>> ResolutionChange;

    Camera* m_uguiCamera = nullptr;
    Camera* m_matchCamera = nullptr;
    std::vector<UI_Base*> m_uiRootInfo;
    std::optional<GameData> m_GameData;  ///< There from the first frame on.
    UI_Base* m_CrruntUI = nullptr;
    bool isPlayFromEditor = false;
    bool IsTouch = true;  ///< The world map's stage buttons accept presses.
    bool IsRequestNotificationPermission = false;

    /// Loads the main scene with `isPlayFromEditor` set; its start-up then ends in that stage.
    static void PlayFromEditor(int stage);

    void SetGameState(GAMESTATE state);
    GAMESTATE GetGameState() const;

    /// Starts the stage on a later frame. The caller switches to `ThreeMatch` first.
    void GameStart(int stage);
    /// Leaves the board for the world map on a later frame.
    void GameEnd();

    /// Replaces `m_GameData` by the stored record, or by a new one, and signs in when online.
    void GameDataLoad();
    bool IsStartingUp() const { return m_startUp.IsRunning(); }

    void CameraOrthographicSize();
    /// The code of the system's language if it is one that a first start may choose, else "en".
    static std::string_view LanguageCode();

    // Reports are dropped while nobody is signed in.
    void GamesService_LeaderBoardUpdate(LeaderBoard board, int value);
    /// Unlocks every further achievement of the type whose threshold `value` reaches.
    void GamesService_AchivenmentCompare(Achivenment type, int value);
    /// Unlocks the type's next achievement.
    void GamesService_AchivementUpdate(Achivenment type);

    // The developers' test modes, each switched on by a marker folder that `Settings` names.
    static bool SandBoxMode();
    static bool AdTest();
    /// With the stage marker, unlocks stages and boosters, grants some wealth, and answers true.
    bool ModeCheck();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void LateUpdate() override { ResolutionCheck(); }
    void OnApplicationQuit() override;

private:
    Routine StartProcess();
    void LoadTables();
    Routine Co_Agreement();
    Routine RequestNotificationPermission();
    Routine Co_Consent();
    Routine Co_AdvanceLoading();
    void FinishStartUp();

    Routine Co_GameStart(int stage);
    Routine Co_GameEnd();
    void ResolutionCheck();

    static inline PerEngine<std::optional<int>> s_requestedEditorStage;

    int m_editorStage = 0;
    glm::ivec2 m_currentResolution{0};
    RoutineHandle m_startUp;
    bool m_awaitingAnswer = false;  ///< From the agreement window, or from the consent flow.
};

}  // namespace game
