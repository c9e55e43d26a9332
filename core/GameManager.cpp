/*
 * Switches between the screen roots, fits the cameras to the screen, and starts and ends stages.
 * `OnCreate` collects the cameras and roots from the scene, and `OnFirstFrame` shows the main
 * screen and begins the start-up routine. Stages start and end in routines that first pass through
 * `WaitForMatch`, so neither happens within the caller's frame. `ResolutionCheck` compares the
 * screen's size with the last one seen and refits everything when it differs.
 */
#include "core/GameManager.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "match/MatchManager.h"
#include "screens/UI_Base.h"

namespace game {
namespace {

constexpr int kTweenCapacity = 3000;
constexpr int kSequenceCapacity = 1000;

float RoundToHundredths(float value) {
    return std::round(value * 100) / 100;
}

/// Half the visible height, in world units. A screen that is taller than 16:9 shows more, and keeps the width.
float CameraSizeFor(glm::ivec2 screen) {
    constexpr float kReferenceSize = 5.9f;
    constexpr float kReferenceRatio = 1.78f;
    constexpr float kHalfWidth = 3.31875f;
    const float ratio = RoundToHundredths(static_cast<float>(screen.y) / static_cast<float>(screen.x));
    // A screen of 1080 by 1920 has the ratio 1.78 and gets 5.9. One of 1080 by 2400 has 2.22, and
    // 2.22 * 3.31875 gives 7.37.
    return ratio <= kReferenceRatio ? kReferenceSize : RoundToHundredths(ratio * kHalfWidth);
}

/// A bonus time that the player has skipped must run to its end before the board is touched.
Routine WaitForMatch() {
    // This frame passes even when nothing is paused, so the code after `WaitForMatch` runs on a
    // later frame than the request.
    co_await NextFrame();
    const MatchManager& match = *MatchManager::Instance();
    if (match.MatchPause) co_await Until([&match] { return match.m_StepType == StepType::Clear; });
}

}  // namespace

REGISTER_COMPONENT(GameManager);

void GameManager::PlayFromEditor(int stage) {
    *s_requestedEditorStage = stage;
    // The request has to be stored before the load, because the new scene's manager takes it in
    // `OnCreate`.
    Engine::Current().LoadScene("Threematch");
}

void GameManager::SetGameState(GAMESTATE state) {
    if (m_CrruntUI) {
        // Asking for the live state again changes nothing, so the root is neither ended nor
        // restarted.
        if (m_CrruntUI->m_GameState == state) return;
        m_CrruntUI->EndUI();
    }
    UI_Base* live = nullptr;
    for (UI_Base* root : m_uiRootInfo) {
        if (!root) continue;
        if (root->m_GameState == state) live = root;
        root->node().SetActive(root->m_GameState == state);
    }
    // A scene without a root for the state shows none, rather than starting again the root that was just ended.
    m_CrruntUI = live;
    // Comes last, so that the other roots are already hidden and `GetGameState` gives the new
    // state while the root starts.
    if (live) live->StartUI();
}

GAMESTATE GameManager::GetGameState() const {
    return m_CrruntUI ? m_CrruntUI->m_GameState : GAMESTATE::Main;
}

void GameManager::GameStart(int stage) {
    StartRoutine(Co_GameStart(stage));
}

void GameManager::GameEnd() {
    StartRoutine(Co_GameEnd());
}

void GameManager::CameraOrthographicSize() {
    m_matchCamera->orthographicSize = CameraSizeFor(Engine::Current().ScreenSize());
    m_uguiCamera->orthographicSize = m_matchCamera->orthographicSize;
}

void GameManager::OnCreate() {
    const Node& scene = Engine::Current().SceneRoot();
    // Cameras outside the world layer count as the interface camera, and a later one replaces an
    // earlier one. The scene needs one of each, as `CameraOrthographicSize` uses both without a
    // null check.
    for (Camera* camera : scene.GetAllInChildren<Camera>()) {
        (camera->layer == Layer::World ? m_matchCamera : m_uguiCamera) = camera;
    }
    m_uiRootInfo = scene.GetAllInChildren<UI_Base>();
    // Taking the request empties it, so a later load of the scene starts in the ordinary way.
    if (const std::optional<int> stage = std::exchange(*s_requestedEditorStage, std::nullopt)) {
        isPlayFromEditor = true;
        m_editorStage = *stage;
    }

    tween::Reserve(kTweenCapacity, kSequenceCapacity);
    // Remembered here so that the first `ResolutionCheck` does not take the starting size for a
    // change.
    m_currentResolution = Engine::Current().ScreenSize();
    CameraOrthographicSize();
}

void GameManager::OnFirstFrame() {
    SetGameState(GAMESTATE::Main);
    m_startUp = StartRoutine(StartProcess());
}

void GameManager::OnApplicationQuit() {
    // The record is absent until `StartProcess` has loaded it, and quitting before then must not
    // touch it.
    if (m_GameData) m_GameData->SaveData();
}

Routine GameManager::Co_GameStart(int stage) {
    co_await WaitForMatch();
    MatchManager::Instance()->SetBackground(stage);
    MatchManager::Instance()->StartGame(stage);
}

Routine GameManager::Co_GameEnd() {
    co_await WaitForMatch();
    MatchManager::Instance()->EndGame();
}

void GameManager::ResolutionCheck() {
    const Engine& engine = Engine::Current();
    // The exchange stores the new size and yields the old one, so one change is handled once.
    if (std::exchange(m_currentResolution, engine.ScreenSize()) == engine.ScreenSize()) return;
    CameraOrthographicSize();
    for (Canvas* canvas : engine.SceneRoot().GetAllInChildren<Canvas>()) canvas->Fit();
    ResolutionChange->Raise();
}

}  // namespace game
