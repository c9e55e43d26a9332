/*
 * Reads the running game from outside: whether it waits for the player, what is open, where a
 * button can be pressed and what the board holds, as JSON or as a text picture. IsWaitingForPlayer
 * goes down from what lies on top, through system sheets, loading screen and windows, to the map
 * or the board, and the first layer present decides. PressableButtons and PressPointOf share one
 * search for a free spot, so a listed button is one that can be pressed. No answer is kept between
 * calls; each is asked of the singletons afresh.
 */
#include "tools/playtest/Observe.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "abilities/AbilityManager.h"
#include "board/pieces/objective/JellyMon.h"
#include "core/GameManager.h"
#include "core/Loading.h"
#include "engine/animation/Animator.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/storage/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "platform/local/screens/Overlay.h"
#include "platform/local/screens/Sheet.h"
#include "screens/windows/WindowManager.h"
#include "tools/playtest/Sketch.h"

namespace game {
namespace {

// A looping animation does not count as movement, or a window with an idle loop would never come
// to rest. A window without an animator is at rest unless it is closing.
bool IsAtRest(const BaseWindow& window) {
    Animator* animator = window.node().Get<Animator>();
    return !window.IsClosing() && !(animator && animator->IsPlaying() && !animator->State()->loop);
}

std::vector<Button*> LiveButtons() {
    std::vector<Button*> buttons = Engine::Current().Root().GetAllInChildren<Button>();
    std::erase_if(buttons, [](const Button* button) { return !button->IsLive() || !button->interactable; });
    return buttons;
}

/// The centre or, for a button as large as a backdrop, a spot nearer to one of its edges.
std::optional<Vec2> FindPressPoint(const Button& button) {
    const Rect area = button.node().Require<Collider>().Area();
    const Rect screen{Vec2(0), Engine::Current().ScreenSize()};
    // The fractions are tried in this order, and the first free spot wins. In an area from 0 to
    // 100 in height they lie at 50, 15 and 85, so a backdrop whose middle is under a window can
    // still be hit above or below it.
    for (const Vec2 fraction : {Vec2(0.5f), Vec2(0.5f, 0.15f), Vec2(0.5f, 0.85f)}) {
        // The collider's area is in the node's own space, so the point goes through the node's
        // placement into the world and through the interface camera onto the screen.
        const Vec2 world = button.node().WorldPlacement() * (area.min + area.Size() * fraction);
        const Vec2 point = Engine::Current().CameraOf(Layer::Interface)->WorldToScreen(world);
        // The point must be on the screen, and the node that would hear a touch there must be this
        // button's own; anything lying over it rules the spot out.
        if (screen.Contains(point) && Input::Listener(Layer::Interface, point) == &button.node()) return point;
    }
    return std::nullopt;
}

// Splits at the last slash: "window/ok" needs a node named "ok" with "/window/" somewhere in its
// path, not necessarily as its direct parent. The slashes on both sides keep "window" from
// matching "bigwindow".
bool AnswersTo(const Node& node, std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return node.name == name;
    return node.name == name.substr(slash + 1) &&
           node.Path().find(fmt::format("/{}/", name.substr(0, slash))) != std::string::npos;
}

Json CellState(const Board& cell) {
    Json panels = Json::array();
    for (const Panel* panel : cell.m_listPanel) {
        panels.push_back({{"type", EnumName(panel->m_PanelType)}, {"defence", panel->Defence}});
    }
    return {{"item", EnumName(cell.m_item ? cell.m_item->m_ItemType : ItemType::None)},
            {"color", EnumName(cell.m_item ? cell.m_item->m_Color : ColorType::None)},
            {"panels", panels}};
}

void AddMatchState(Json& state, bool withCells) {
    const MatchManager& match = *MatchManager::Instance();
    state["stage"] = match.m_StageIndex;
    state["matchState"] = EnumName(match.m_MatchState);
    state["step"] = EnumName(match.m_StepType);
    state["moves"] = match.m_CSD->limit_Move;
    state["score"] = match.GameScore;
    // Set to an empty array first, so that the member is there even for a stage without goals.
    Json& goals = state["goals"] = Json::array();
    for (const MissionInfo& goal : MissionManager::Instance()->List_MsInfo_PC) {
        goals.push_back({{"kind", EnumName(goal.kind)}, {"left", goal.count}});
    }
    for (const Board* cell : match.m_ListBoard) {
        if (withCells) state["cells"].push_back(CellState(*cell));
        // The list comes into being with its first entry, so a state without "busyCells" means
        // that all cells are settled.
        if (!cell->IsSettled()) state["busyCells"].push_back(cell->Index());
    }
}

}  // namespace

bool IsOnBoardScreen() {
    const GameManager* manager = GameManager::Instance();
    // The match manager is asked only in the ThreeMatch state, and the stage record must be there
    // too, since the callers read through it without a further test.
    return manager && manager->GetGameState() == GAMESTATE::ThreeMatch && MatchManager::Instance()->m_CSD;
}

bool IsBoardWaiting() {
    if (!IsOnBoardScreen()) return false;
    const MatchManager& match = *MatchManager::Instance();
    // The waiting step alone is not enough, because a swap, an effect, a sweep or a piece still
    // being created can outlast it or start beside it. All of them must be quiet in the same
    // frame. The walk over the cells comes last, as the longest test.
    return match.m_MatchState == MatchState::Playing && match.m_Step && match.m_StepType == StepType::Wait &&
           !match.isSwitching && !match.SpecialEffect && !AbilityManager::Instance()->IsSweeping() &&
           match.CreateCnt == 0 && !*JellyMon::JellyMon_Fly &&
           MissionManager::Instance()->m_MoveAddtype == MissionManager::MoveAddType::None &&
           std::ranges::all_of(match.m_ListBoard, &Board::IsSettled);
}

bool IsWaitingForPlayer() {
    const std::vector<platform::Sheet*> sheets = platform::Overlay::Instance()->OpenSheets();
    // An open sheet hides the layers below from the question: the last one alone decides, whatever
    // the game does behind it.
    if (!sheets.empty()) return sheets.back()->IsAtRest();
    if (Loading::Instance() && Loading::Instance()->IsShown()) return false;
    const GameManager* manager = GameManager::Instance();
    // Without a game manager, the editor's scene is the one place that counts as waiting.
    if (!manager) return Engine::Current().SceneName() == "EditorMode";
    const std::vector<BaseWindow*> windows = WindowManager::Instance()->OpenWindows();
    // Windows are judged together, so one that is still closing under a resting one keeps the
    // answer at false.
    if (!windows.empty())
        return std::ranges::all_of(windows, [](const BaseWindow* window) { return IsAtRest(*window); });
    if (manager->GetGameState() == GAMESTATE::WorldMap) return manager->IsTouch;
    return IsBoardWaiting();
}

std::vector<std::string> OpenWindowNames() {
    std::vector<std::string> names;
    // The manager may not exist yet, in which case the sheets alone are named. Sheets come after
    // windows in the list.
    if (const WindowManager* manager = WindowManager::Instance()) {
        for (const BaseWindow* window : manager->OpenWindows()) names.push_back(window->node().name);
    }
    for (const platform::Sheet* sheet : platform::Overlay::Instance()->OpenSheets())
        names.push_back(sheet->node().name);
    return names;
}

std::string ShownWords() {
    const std::vector<platform::Sheet*> sheets = platform::Overlay::Instance()->OpenSheets();
    const WindowManager* manager = WindowManager::Instance();
    const std::vector<BaseWindow*> windows = manager ? manager->OpenWindows() : std::vector<BaseWindow*>{};
    // The last sheet goes before the last window, and words from anything beneath are left out.
    // With neither open the result is empty.
    const Node* top = !sheets.empty() ? &sheets.back()->node() : !windows.empty() ? &windows.back()->node() : nullptr;
    if (!top) return {};
    std::vector<std::string> words;
    for (const Text* label : top->GetAllInChildren<Text>()) {
        if (label->IsLive() && !label->GetText().empty()) words.push_back(label->GetText());
    }
    return fmt::format("{}", fmt::join(words, " / "));
}

// Names may occur more than once, since buttons in different windows can share one; PressPointOf
// takes a path to tell them apart.
std::vector<std::string> PressableButtons() {
    std::vector<std::string> names;
    for (const Button* button : LiveButtons()) {
        if (FindPressPoint(*button)) names.push_back(button->node().name);
    }
    return names;
}

Vec2 PressPointOf(std::string_view name) {
    bool shown = false;
    for (const Button* button : LiveButtons()) {
        if (!AnswersTo(button->node(), name)) continue;
        if (const std::optional<Vec2> point = FindPressPoint(*button)) return *point;
        // A covered button does not end the search, as another of the same name may be free. The
        // flag lets the error tell "covered" from "not there".
        shown = true;
    }
    throw std::runtime_error(fmt::format("the button \"{}\" is {}; what can be pressed: {}", name,
                                         shown ? "covered" : "not there", fmt::join(PressableButtons(), ", ")));
}

std::string StateLine(bool withCells) {
    const GameManager* manager = GameManager::Instance();
    Json state{{"screen", manager ? std::string(EnumName(manager->GetGameState())) : Engine::Current().SceneName()},
               {"windows", OpenWindowNames()},
               {"buttons", PressableButtons()}};
    // The player's goods are added once the save data exists; before that, the line has just the
    // screen, windows and buttons.
    if (manager && manager->m_GameData) {
        const GameData& data = *manager->m_GameData;
        state["coins"] = data.gameAsset.MyGold;
        state["stars"] = data.gameAsset.MyStar;
        state["boosters"] = data.gameAsset.MyItemCnt;
        state["currentStage"] = data.gameInfo.currentStage;
    }
    if (IsOnBoardScreen()) AddMatchState(state, withCells);
    return DumpJson(state);
}

// Needs a laid-out board, as each cell is read without a test. Row 0 becomes the first line.
std::string BoardText() {
    std::string text;
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        std::string row;
        for (int x = 0; x < MatchDefine::MaxX; ++x) {
            const Board& cell = *MatchManager::Instance()->GetBoard(x, y);
            row += cell.m_item           ? SketchOfPiece(cell.m_item->m_ItemType, cell.m_item->m_Color)
                   : cell.IsEmptyPanel() ? "#"
                                         : "_";
            row += ' ';
        }
        // Cuts the empty panels at the right: "_ _ # # " becomes "_ _". In a row of nothing else
        // the search gives npos, which plus 1 is 0, so an empty line is left and the rows below
        // keep their places.
        text += row.substr(0, row.find_last_not_of("# ") + 1) + '\n';
    }
    // Drops the empty lines at the end, together with the last line break; those at the top stay.
    return text.substr(0, text.find_last_not_of('\n') + 1);
}

}  // namespace game
