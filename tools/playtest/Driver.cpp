/*
 * Runs a Game in this process and plays it as a person would, through pointer and key input, a
 * frame at a time. Inputs are set on the engine and take effect in the Step that follows; Settle
 * and WaitUntil then step until the game is ready or patience runs out. StartStage and OpenMap
 * first see the game through start-up, then set its state directly and check that it arrived where
 * it was sent. What goes wrong is thrown as an error that carries the state of the screen.
 */
#include "tools/playtest/Driver.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "core/GameManager.h"
#include "core/tables/TableDataManager.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "match/MatchManager.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/map/StageItemManager.h"
#include "screens/map/WorldMapUI.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/windows/WindowManager.h"
#include "tools/playtest/Observe.h"

namespace game {
namespace {

/// The buttons by which a player agrees to what start-up asks.
constexpr std::string_view kAcceptButtons[] = {"accept", "consent_accept", "ok"};

constexpr float kLongestBoosterScene = 6;

// Built on the first call and kept until the process ends, so drivers that bring no resources of
// their own share one set.
Resources& SharedResources() {
    static Resources resources(Resources::Locate());
    return resources;
}

// mkdtemp writes the real name over the six X's in place, so the string returned is the folder
// that was made. The driver that asked for it removes it in its destructor.
std::filesystem::path MakeTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "crumbfall-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make the folder " + name);
    return name;
}

// False as well while there is no manager yet.
bool HasStarted() {
    return GameManager::Instance() && !GameManager::Instance()->IsStartingUp();
}

/// The board of that stage is on the screen, from its briefing on.
bool IsOnStage(int stage) {
    // The screen is checked first, so the match manager is not touched when no board is shown.
    return IsOnBoardScreen() && MatchManager::Instance()->m_StageIndex == stage;
}

/// What went wrong, with what the game says on its topmost window and how the screen stands.
std::runtime_error Refusal(std::string_view what) {
    // Reads like: what went wrong: "words of the window"; state. The quoted part is dropped when
    // no words are shown.
    const std::string words = ShownWords();
    return std::runtime_error(
        fmt::format("{}{}; {}", what, words.empty() ? "" : fmt::format(": \"{}\"", words), StateLine(false)));
}

}  // namespace

// The environment must be filled in before Launch, which hands it to the game.
Driver::Driver(const DriverOptions& options) : m_options(options) {
    m_environment.start = options.now;
    m_environment.online = !options.offline;
    Launch();
}

Driver::~Driver() {
    // The error code keeps remove_all from throwing out of the destructor. The name is empty if
    // the editor was never opened.
    if (std::error_code ignored; !m_stageFolder.empty()) std::filesystem::remove_all(m_stageFolder, ignored);
}

void Driver::Launch() {
    m_game =
        std::make_unique<Game>(GameConfig{.resources = m_options.resources ? *m_options.resources : SharedResources(),
                                          .environment = m_environment,
                                          .dataFolder = m_options.dataDir,
                                          .systemLanguage = m_options.language,
                                          .seed = m_options.seed,
                                          .screenSize = m_options.size,
                                          .looks = m_options.looks,
                                          .isolated = true});
}

// A killed game gets no notice that it is ending. Either way the next one is launched with the
// same options, data folder and seed included.
void Driver::Restart(bool killed) {
    if (!killed) engine().NotifyQuit();
    // The new game takes up the clock where the old one had got to, instead of going back to the
    // time in the options.
    m_environment.start = m_environment.Now();
    // The old game is destroyed first; assigning over it in Launch would build the new one while
    // the old still lived.
    m_game.reset();
    Launch();
}

// A count of zero or less does nothing.
void Driver::Step(std::int64_t frames) {
    for (; frames > 0; --frames) {
        engine().Step();
        if (afterFrame) afterFrame();
    }
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds) {
    // The condition is tested before the first step, so one that already holds costs no frame, and
    // once more after the last.
    for (std::int64_t left = Time::FramesFor(seconds); !condition(); --left) {
        if (left == 0)
            throw std::runtime_error(fmt::format("{} did not happen within {} s; {}", what, seconds, StateLine(false)));
        Step();
    }
}

void Driver::Settle() {
    // One screen hands over to the next across a frame or two, in which nothing seems to be going on.
    constexpr int kQuietFrames = 4;
    int quiet = 0;
    // A busy frame sets the count back to 0. Five quiet looks in a row are needed, so even a game
    // at rest is stepped four times.
    WaitUntil([&] { return (quiet = IsWaitingForPlayer() ? quiet + 1 : 0) > kQuietFrames; }, "settling");
}

void Driver::EnterMainScene() {
    constexpr int kFramesBetweenLooks = 10;
    // Ends at once on a game that has already started, which lets StartStage and OpenMap be called
    // at any time.
    for (std::int64_t left = Time::FramesFor(kPatience); !HasStarted(); --left) {
        if (left == 0) throw std::runtime_error("start-up did not end; " + StateLine(false));
        Step();
        if (left % kFramesBetweenLooks != 0) continue;
        const std::vector<std::string> buttons = PressableButtons();
        // Finds the first of the accepted names, in the order of that list, that is among the
        // buttons on the screen.
        const auto* accept = std::ranges::find_first_of(kAcceptButtons, buttons);
        if (accept != std::end(kAcceptButtons)) Press(*accept);
    }
}

void Driver::Boot() {
    EnterMainScene();
    Settle();
}

void Driver::StartStage(int stage, bool withTutorial) {
    EnterMainScene();
    Step(2);
    GameManager& manager = *GameManager::Instance();
    MatchManager& match = *MatchManager::Instance();
    if (!withTutorial)
        std::fill(manager.m_GameData->gameAsset.CashItemCover.begin(),
                  manager.m_GameData->gameAsset.CashItemCover.end(), false);
    match.m_DataSet = withTutorial ? 0 : 1;  // Only the first data set has tutorials.
    match.MatchPause = false;
    manager.SetGameState(GAMESTATE::ThreeMatch);
    manager.GameStart(stage);
    Settle();
    // A stage that the game turns away leaves for the map, whose own briefing may be open.
    const WindowManager& windows = *WindowManager::Instance();
    if (!IsOnStage(stage) || !windows.IsActive(WindowIds::mission_window))
        throw Refusal(fmt::format("stage {} did not start", stage));
    // One that ends before its first move (its goals met at once, or no move to be made) is left as the game shows it:
    // the back key would take the player out of it.
    const MatchState state = MatchManager::Instance()->m_MatchState;
    if (state == MatchState::GameClear || state == MatchState::GameFail) return;
    // The back key isn't aimed at a window, so the briefing has to be the last one opened before
    // the key is pressed.
    if (windows.OpenWindows().back() != windows.GetWindow(WindowIds::mission_window))
        throw Refusal(fmt::format("the briefing of stage {} is covered", stage));
    Back();
    Settle();
    // Makes sure that the back key closed the briefing and didn't leave the stage.
    if (!IsOnStage(stage)) throw Refusal(fmt::format("stage {} was left at its start", stage));
}

void Driver::StartStage(Stage record, int number) {
    // The record must be in place first, because the start asks for the stage by its number alone.
    MatchManager::SubstituteStage(number, std::move(record));
    StartStage(number);
}

void Driver::OpenMap(int clearedStages) {
    EnterMainScene();
    Step(2);
    GameManager& manager = *GameManager::Instance();
    manager.m_GameData->gameInfo.currentStage = clearedStages + 1;
    // Spreads the stars over 1 to 3: stage 1 gets 2, stage 2 gets 3, stage 3 gets 1.
    for (int stage = 1; stage <= clearedStages; ++stage)
        manager.m_GameData->SSD_GetData(stage).SetBestStarCount(1 + stage % 3, false);
    // The boosters whose tutorials those stages have taught.
    const std::vector<int>& unlockStages = TutorialManager::Instance()->TutorialItemUnlockStage;
    for (int booster = 0; booster < std::ssize(unlockStages); ++booster) {
        if (unlockStages[booster] <= clearedStages) manager.m_GameData->gameAsset.SetItemCover(booster, false);
    }
    // The decorations that those clears have won.
    int& background = manager.m_GameData->gameAsset.BackgroundStage;
    // Starts from 0 so that a higher value from before doesn't survive. With rows for stages 10,
    // 20 and 30 and 25 stages cleared, it ends at 20.
    background = 0;
    for (const BackgroundObject& row : TableDataManager::Instance()->m_BackgroundObject) {
        if (row.stage <= clearedStages) background = std::max(background, row.stage);
    }
    StageItemManager::Instance()->NowPlayStage = 0;
    StageItemManager::Instance()->Init(true);
    WindowManager::Instance()->CloseAll();
    // Needed when the call comes in the middle of a stage; from the map there is none to end.
    if (manager.GetGameState() == GAMESTATE::ThreeMatch) manager.GameEnd();
    if (WorldMapUI* bar = WorldMapUI::Instance()) bar->SetBackground();
    Settle();
    if (manager.GetGameState() != GAMESTATE::WorldMap) throw Refusal("the world map did not open");
}

void Driver::OpenEditor(int stage, int set) {
    // Made on first use and kept for later calls, so they all work in the same folder.
    if (m_stageFolder.empty()) m_stageFolder = MakeTemporaryFolder();
    m_game->OpenEditor(stage, set, m_stageFolder);
    Step(3);
    if (Engine::Current().SceneName() != "EditorMode")
        throw std::runtime_error(fmt::format("the editor did not open on stage {}", stage));
}

// Does not check that the game took the swap; a caller that cares has to compare the board
// afterwards, as the bot does.
void Driver::Swap(int x1, int y1, int x2, int y2) {
    Drag(ScreenPointOf(x1, y1), ScreenPointOf(x2, y2));
}

void Driver::Tap(int x, int y) {
    Click(ScreenPointOf(x, y));
}

void Driver::UseBooster(CashItem booster, int x, int y) {
    const int slot = static_cast<int>(booster);
    const UI_ThreeMatch& display = *UI_ThreeMatch::Instance();
    // Read before the press, so that a use is noticed however soon it is counted.
    const int usedBefore = display.m_cashUseCnt[slot];
    // The buttons count from 1, so slot 0 is C_Item1.
    Press(fmt::format("C_Item{}", slot + 1));
    if (display.SelectCashItem != slot) return;
    Tap(x, y);
    // Still selected after the tap means that the cell didn't use the booster up. The method
    // returns without an error, so the caller must look for itself.
    if (display.SelectCashItem == slot) return;
    WaitUntil([&] { return display.m_cashUseCnt[slot] > usedBefore; }, "the booster's effect", kLongestBoosterScene);
}

void Driver::Press(std::string_view button) {
    Click(PressPointOf(button));
}

void Driver::Back() {
    // The key goes down and up before the one step, so the whole press falls within a single
    // frame.
    engine().input().SetKey(Key::Back, true);
    engine().input().SetKey(Key::Back, false);
    Step();
}

void Driver::SetInBackground(bool inBackground) {
    engine().SetInBackground(inBackground);
    // Going to the background steps no frame; coming back steps one.
    if (!inBackground) Step();
}

void Driver::Drag(Vec2 from, Vec2 to, Key button) {
    Input& input = engine().input();
    // The pointer is put in place before the button goes down, so that the press lands on the
    // starting point.
    input.PlacePointer(from);
    input.SetKey(button, true);
    // A list follows a drag only from the move in which it notices it.
    constexpr float kNoticed = 0.1f;
    // Two moves are sent, the first a tenth of the way: from x 100 to 200 it stops at 110, and the
    // second covers the rest.
    input.MovePointer(Lerp(from, to, kNoticed));
    input.MovePointer(to);
    input.SetKey(button, false);
    Step();
}

Vec2 Driver::ScreenPointOf(int x, int y) {
    // Null when another screen is up or the board has no such cell; both end in the same error.
    const Board* cell = IsOnBoardScreen() ? MatchManager::Instance()->GetBoard(x, y) : nullptr;
    if (!cell) throw std::runtime_error(fmt::format("there is no cell {} {} on the screen", x, y));
    return Engine::Current().CameraOf(Layer::World)->WorldToScreen(cell->GetBoardPos());
}

Vec2 Driver::ScreenPointOf(const Node& interfaceNode) {
    // The centre of the node's own bounds, carried into the world by its placement. Interface
    // nodes are seen by another camera than the cells of the board.
    const Vec2 centre = interfaceNode.WorldPlacement() * interfaceNode.Bounds().Centre();
    return Engine::Current().CameraOf(Layer::Interface)->WorldToScreen(centre);
}

void Driver::Refill(std::span<const ColorType> colors) {
    // The list replaces the former one. An empty list also turns the flag below off.
    Board::ListSeed->assign(colors.begin(), colors.end());
    *Board::IsTutorialSeed = !colors.empty();
}

}  // namespace game
