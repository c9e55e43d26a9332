/*
 * Runs the stage editor's scene: the board of cells, the command buttons, the counts, the rules
 * and the notices. Open stores the chosen stage and set and loads the scene, where OnCreate picks
 * them up and binds the widgets. The first frame then builds the cells and loads the stage.
 * SetStage shows the record CSD on the cells and refreshes the texts around them. Cells live in
 * m_ListEBoard row by row, an order on which the lookups by index and by position depend.
 */
#include "editor/EditorManager.h"

#include <fmt/format.h>

#include "editor/cells/DropEBoard.h"
#include "editor/cells/EBoard.h"
#include "editor/palette/CompManager.h"
#include "engine/render/Camera.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(EditorManager);

namespace {

/// What must be in view, whatever the window's shape.
constexpr Vec2 kDeskSize{2016, 1136};

constexpr float kNewsTime = 5;
constexpr Color kNewsColor = Color::Rgb(0x1c6414);
constexpr Color kComplaintColor = Color::Rgb(0xc2122f);

struct Choice {
    int stage = 1;
    int set = 0;
};
// Carries the choice from Open across the scene load to OnCreate.
PerEngine<Choice> chosen;

template <class Kind>
void CountOne(EditorManager::Counts<Kind>& counts, Kind kind) {
    // A search in a plain list keeps the kinds in the order in which the board first shows them.
    const auto entry = std::ranges::find(counts, kind, &std::pair<Kind, int>::first);
    if (entry == counts.end()) {
        counts.emplace_back(kind, 1);
    } else {
        ++entry->second;
    }
}

template <class Kind>
std::string Listed(const EditorManager::Counts<Kind>& counts) {
    std::string text;
    for (const auto& [kind, count] : counts)
        text += fmt::format("{}\n<color=yellow>{}</color>\n", EnumName(kind), count);
    return text;
}

}  // namespace

void EditorManager::Open(int stage, int set) {
    *chosen = {stage, set};
    Engine::Current().SetLandscape(true);
    Engine::Current().LoadScene("EditorMode");
}

bool EditorManager::isControl() {
    return Engine::Current().input().IsHeld(Key::LeftCtrl);
}

void EditorManager::SetSelectComp(Comp* comp) {
    m_SelectComp = comp;
    // The drop marks show only while a Drop brush is selected; a null `comp` hides them too.
    for (EBoard* cell : m_ListEBoard) cell->Drop_EBoard->node().SetActive(comp && comp->m_CompType == CompType::Drop);
}

void EditorManager::DescribeBrush(std::string_view name, std::string_view detail, std::string_view hint) {
    node().Child<Text>("brush").SetText(fmt::format("{}{}{}", name, detail.empty() ? "" : ", ", detail));
    node().Child<Text>("hint").SetText(hint);
}

EBoard* EditorManager::GetEBoard(int index) const {
    return index >= 0 && index < std::ssize(m_ListEBoard) ? m_ListEBoard[index] : nullptr;
}

EBoard* EditorManager::GetEBoard(int x, int y) const {
    // x needs its own check: x = -1 in row 1 would otherwise give the last cell of row 0. A y off
    // the board gives an index out of range, and so null.
    return x >= 0 && x < MatchDefine::MaxX ? GetEBoard(x + MatchDefine::MaxX * y) : nullptr;
}

void EditorManager::CreateCells() {
    // The list is emptied before the old cells are destroyed, so GetEBoard cannot return one of
    // them meanwhile.
    for (EBoard* old : std::exchange(m_ListEBoard, {})) old->node().Destroy();
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x) {
            EBoard& cell = EBoard_Prefab->Instantiate(*EditorField).Require<EBoard>();
            // The negated y puts each row below the one before it, with row 0 at the top.
            cell.node().position = Vec3(x, -y, 0) * Vec3(CellWidth, CellHight, 0);
            cell.Init(x, y);
            m_ListEBoard.push_back(&cell);
        }
    }
}

void EditorManager::SetStage() {
    // A stage without gravity may carry directions for a board of another size; they were never used.
    if (std::ssize(CSD->DropDirs) != MatchDefine::CellCount) {
        CSD->DropDirs.clear();
        CSD->CreateGravity();
    }
    std::vector<int> incomplete;
    for (EBoard* cell : m_ListEBoard) {
        cell->Reset();
        if (!cell->ShowRecord()) incomplete.push_back(cell->INDEX);
    }
    ToggleBoxLoad();
    TextInfoUpdate();
    ShowRules();
    // With nothing to complain about, a notice already on show is left alone.
    if (incomplete.empty()) return;
    Complain(fmt::format("These cells hold something that the palette lacks, and lose it when painted on: {}.",
                         fmt::join(incomplete, ", ")));
}

void EditorManager::TextInfoUpdate() {
    Dic_TextInfo_Item.clear();
    Dic_TextInfo_Panel.clear();
    for (const EBoard* cell : m_ListEBoard) {
        const ItemComp* piece = cell->Item_Comp;
        // Empty cells and normal pieces are not counted, which keeps the list to what is special
        // about the stage.
        if (piece && piece->m_ItemType != ItemType::Normal) CountOne(Dic_TextInfo_Item, piece->m_ItemType);
        for (const PanelComp* panel : cell->Panels()) {
            // The panel held as PanelD_Comp is left out of the count.
            if (panel != cell->PanelD_Comp) CountOne(Dic_TextInfo_Panel, panel->m_PanelType);
        }
    }
    TextInfo->SetText(Listed(Dic_TextInfo_Item) + Listed(Dic_TextInfo_Panel));
}

void EditorManager::Destory_Scene() {
    CompManager::Destory_Comp();
}

void EditorManager::Configure(const Props& props) {
    EBoard_Prefab = props["cell"].As<const Template*>();
}

void EditorManager::OnCreate() {
    m_Stage = chosen->stage;
    m_Set = chosen->set;
    TextInfo = &node().Child<Text>("TextInfo");
    EditorField = &node().Child("EditorField");
    m_notice = &node().Child<Text>("notice");
    // The set is a number from zero shown as a letter: 0 is A, 2 is C.
    node().Child<Text>("title").SetText(fmt::format("Stage {}, set {:c}", m_Stage, 'A' + m_Set));
    FindToggles();

    // Ties a button under "commands" to a member function, called on this editor at each click.
    const auto bind = [this](const char* button, auto command) {
        node().Child("commands").Child<Button>(button).clicked.Subscribe(this, [this, command] { (this->*command)(); });
    };
    bind("new", &EditorManager::NewStage);
    bind("random", &EditorManager::RandomStage);
    bind("turn_board", &EditorManager::RotStage);
    bind("turn_arrows", &EditorManager::RotStage_Drop);
    bind("reload", &EditorManager::LoadStage);
    bind("save", &EditorManager::SaveStage);
    bind("play", &EditorManager::PlayGame);

    // Open has asked for this already; the call here also covers a scene loaded without it.
    // OnDestroy takes it back.
    Engine::Current().SetLandscape(true);
}

void EditorManager::OnFirstFrame() {
    FitCamera();
    // The cells must exist before a stage is shown, because SetStage walks m_ListEBoard and would
    // fill nothing.
    CreateCells();
    LoadStage();
}

void EditorManager::Update() {
    // Repeated each frame so that the view follows a window that changes its shape.
    FitCamera();
    FollowToggleSwitch();
    if (Engine::Current().input().WasPressed(Key::KeypadEnter)) PlayGame();
}

void EditorManager::OnDestroy() {
    Engine::Current().SetLandscape(false);
}

/// Moves and goals are set in the file, so the editor only tells them.
void EditorManager::ShowRules() {
    std::vector<std::string_view> goals;
    for (const MissionInfo& goal : CSD->missionInfo) goals.push_back(EnumName(goal.kind));
    if (goals.empty()) goals.emplace_back("none yet; set them in the file");
    node().Child<Text>("rules").SetText(fmt::format("Moves: {}\nGoals: {}", CSD->limit_Move, fmt::join(goals, ", ")));
}

void EditorManager::FitCamera() {
    const Vec2 screen = Engine::Current().ScreenSize();
    // The greater height wins, so the desk fits both ways. At 1920x1080 the width asks for 1134
    // and the desk's own 1136 holds; at 1024x768 the width asks for 1512.
    const float height = std::max(kDeskSize.y, kDeskSize.x * screen.y / screen.x);
    // An orthographic size is half the height of the view, hence the division by two.
    Engine::Current().CameraOf(Layer::Interface)->orthographicSize = height / 2 / kUnitsPerWorldUnit;
}

void EditorManager::Announce(std::string_view news) {
    // Stops the timer of earlier news, which would otherwise wipe this text before its five
    // seconds are over.
    CancelInvokes();
    m_notice->color = kNewsColor;
    m_notice->SetText(news);
    Invoke(kNewsTime, [this] { m_notice->SetText(""); });
}

void EditorManager::Complain(std::string_view reason) {
    // A complaint sets no timer and stays until another notice replaces it; the pending one is
    // cancelled so that it cannot clear this text.
    CancelInvokes();
    m_notice->color = kComplaintColor;
    m_notice->SetText(reason);
}

}  // namespace game
