/*
 * Turns a stage record into a board ready for play. BoardSetting prepares the cells, PanelSetting
 * lays the panels, BoardPosionSetting centres the part in use between the display's anchors, and
 * ItemSetting fills the cells with pieces. Positioning looks for holes, so it needs the panels in
 * place. The pieces are made in a routine that goes on after ItemSetting returns: it recolours
 * ready-made matches and ends with Start_Shuffling, which finds or makes a move, or else fails the
 * stage.
 */
#include "abilities/outline/Border.h"
#include "board/panels/blockers/ConveyerBeltPanel.h"
#include "board/panels/blockers/RingPanel.h"
#include "core/util/Debug.h"
#include "engine/input/Collider.h"
#include "engine/render/Camera.h"
#include "match/MatchManager.h"
#include "screens/hud/UI_ThreeMatch.h"

namespace game {
namespace {

constexpr int kLastColumn = MatchDefine::MaxX - 1;
constexpr int kLastRow = MatchDefine::MaxY - 1;

/// How far above the middle between the display's anchors the board's centre lies.
constexpr float kBoardLift = 0.1f;
/// A stage with few colours may have no colouring without a match.
constexpr int kMostRecolorPasses = 100;

// The four sides are tested separately, as a corner cell needs two masks. Row 0 is the top of the
// board.
void MaskEdges(Board& cell) {
    if (cell.Y == 0) cell.MaskPanelX(MatchDefine::BoardHeight);
    if (cell.Y == kLastRow) cell.MaskPanelX(-MatchDefine::BoardHeight);
    if (cell.X == 0) cell.MaskPanelY(-MatchDefine::BoardWidth);
    if (cell.X == kLastColumn) cell.MaskPanelY(MatchDefine::BoardWidth);
}

void AddLayer(Board& cell, const PanelData& layer) {
    using enum PanelType;
    switch (layer.paneltype) {
        case ConveyerBelt:
        case Warp_In:
        case Warp_Out:
        case FoodArrive:
        case JellyBearStart: cell.GenSpecialPanel(layer.paneltype, layer.defence, layer.value, layer.addData); break;
        case Default_Full:
            cell.DefaultPanel(layer.paneltype, layer.defence, layer.value, layer.addData);
            MaskEdges(cell);
            break;
        default: cell.GenPanel(layer.paneltype, layer.defence, layer.value, layer.addData);
    }
}

/// The first and last column and row that hold anything but holes; the whole grid when none does.
struct UsedArea {
    glm::ivec2 first{0, 0};
    glm::ivec2 last{kLastColumn, kLastRow};
};

UsedArea FindUsedArea(const BoardList& cells) {
    std::optional<UsedArea> area;
    for (const Board* cell : cells) {
        if (cell->IsEmptyPanel()) continue;
        const glm::ivec2 place{cell->X, cell->Y};
        // The first used cell starts the box and each later one stretches it: (2, 5) and then (6,
        // 1) give first (2, 1) and last (6, 5).
        area = area ? UsedArea{glm::min(area->first, place), glm::max(area->last, place)} : UsedArea{place, place};
    }
    return area.value_or(UsedArea{});
}

float HeightOnBoard(const Node& anchor) {
    return Project(anchor.WorldPosition(), Layer::Interface, Layer::World).y;
}

/// Recolours whatever a ring would take before the first move. True when there was any.
bool ClearRingFeeders(const Board& cell) {
    // Call this only for a cell with IsRingBoard set, since the panel is used without a check.
    const ColorType ringColor = cell.GetPanel<RingPanel>()->m_Color;
    bool changed = false;
    for (const Board* feeder : cell.Drops()) {
        if (!feeder || !feeder->m_item || feeder->m_item->m_Color != ringColor) continue;
        feeder->m_item->SetColorRandomOther();
        changed = true;
    }
    return changed;
}

}  // namespace

void MatchManager::BoardSetting(const Stage& record) {
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x) GetBoard(x, y)->Init(x, y, record);
    }
    Board::Clear();
    Board::SpecialPanelDestory();
}

void MatchManager::PanelSetting(const Stage& record) {
    std::vector<Point> floor;
    for (Board* cell : m_ListBoard) {
        for (const PanelData& layer : record.panels[cell->Index()].listinfo) AddLayer(*cell, layer);
        if (cell->m_defaultPanel) floor.push_back({cell->X, cell->Y});
    }
    // Waits until the loop above has laid every panel, as a belt's end may come later in the list
    // than its start.
    ConveyerBeltAddSetting();
    m_border->SetBorderMesh(floor);

    // Emptied first because copy_if appends here, and the drop starts of an earlier stage would
    // stay in the list.
    m_ListDropStart.clear();
    std::ranges::copy_if(m_ListBoard, std::back_inserter(m_ListDropStart), &Board::IsListDrop);
    if (m_ListDropStart.empty()) GetBoardDropStartSetting();
    GetGravitySetting();
}

// A start and an end belong together when they share a WaropIndex. A start without a matching end
// keeps the m_EndBoard it had.
void MatchManager::ConveyerBeltAddSetting() {
    for (ConveyerBeltPanel* start : *Board::ListConveyerBeltPanel) {
        const ConveyerBeltInfo& first = start->m_ConveyerBeltInfo;
        if (first.Type != ConveyerBeltType::Start) continue;
        for (const ConveyerBeltPanel* end : *Board::ListConveyerBeltPanel) {
            const ConveyerBeltInfo& last = end->m_ConveyerBeltInfo;
            if (last.Type == ConveyerBeltType::End && last.WaropIndex == first.WaropIndex)
                start->m_EndBoard = end->m_Board;
        }
    }
}

ConveyerBeltPanel* MatchManager::GetNextCoveyerBelt(const ConveyerBeltPanel* belt) {
    constexpr std::array kExits{SQR_DIR::LEFT, SQR_DIR::TOP, SQR_DIR::RIGHT, SQR_DIR::BOTTOM};
    if (belt->m_ConveyerBeltInfo.Type == ConveyerBeltType::End) return nullptr;

    // Dir_Out serves as an index into kExits, so 0 is left and 3 is bottom; at() throws for
    // anything beyond.
    const Board* next = belt->m_Board->Neighbour(kExits.at(static_cast<std::size_t>(belt->m_ConveyerBeltInfo.Dir_Out)));
    if (next) return next->GetConveyerBeltPanel();
    Debug::LogError("if(NextBoard == null)");
    return nullptr;
}

void MatchManager::BoardPosionSetting() {
    // SetMatchState refuses to go to Playing while the field is inactive.
    m_gameField->SetActive(true);
    for (Board* cell : m_ListBoard) {
        if (auto* collider = cell->node().Get<Collider>()) collider->SetEnabled(!cell->IsEmptyPanel());
    }

    const UsedArea used = FindUsedArea(m_ListBoard);
    TopEmptyCnt = used.first.y;
    BottomEmptyCnt = kLastRow - used.last.y;

    // Rows count downwards while world y rises, hence the minus. Columns 0 to 7 and rows 0 to 6
    // give 3.5 widths and -3 heights; subtracting this below brings the middle of the used area to
    // x 0 and the wanted height.
    const Vec2 centre = Vec2(used.first + used.last) * 0.5f * Vec2(MatchDefine::BoardWidth, -MatchDefine::BoardHeight);
    const float middle = (HeightOnBoard(*m_uiThree->m_topPoint) + HeightOnBoard(*m_uiThree->m_bottomPoint)) / 2;
    m_gameField->SetWorldPosition(Vec3(Vec2(0, middle + kBoardLift) - centre, 0));
}

void MatchManager::ItemSetting(const Stage& record) {
    StartRoutine(RegenMatches(record));
}

// Takes the record by value: the routine goes on after ItemSetting has returned, when a reference
// might no longer hold.
Routine MatchManager::RegenMatches(Stage record) {
    GenerateNewItems(record);
    co_await FixedStep();
    // A new colour can complete a match in a cell already looked at, so passes repeat until one
    // changes nothing.
    for (int pass = 0; pass < kMostRecolorPasses; ++pass) {
        if (!MatchsCheckAndChange(record)) break;
    }
    Start_Shuffling();
}

void MatchManager::GenerateNewItems(const Stage& record) {
    for (Board* cell : m_ListBoard) {
        if (cell->IsNowItemEmpty()) cell->GenItem(record.items[cell->Index()], record.colors[cell->Index()]);
    }
}

bool MatchManager::MatchsCheckAndChange(const Stage& record) {
    bool changed = false;
    for (Board* cell : m_ListBoard) {
        // Colours that the record fixes are kept here, even if they match. Special pieces are
        // spared too while IsSpecialItemEx is set.
        const bool mayChange = record.colors[cell->Index()] == ColorType::Rnd && cell->m_item &&
                               !(IsSpecialItemEx && cell->m_item->IsSpecialItem());
        if (mayChange && !cell->FindMatchesAround().empty()) {
            cell->m_item->SetColorRandomOther();
            changed = true;
        }
        // Rings go further: their feeders change even where the record fixes the colour. That
        // counts as a change, because the new colour may match and needs another pass.
        if (cell->IsRingBoard && ClearRingFeeders(*cell)) changed = true;
    }
    return changed;
}

bool MatchManager::CheckDropEnd(int x, int /*y*/) const {
    // The row plays no part: every cell of the column has to pass.
    return std::ranges::all_of(m_ListBoard, [x](const Board* cell) { return cell->X != x || cell->IsItemExist(); });
}

}  // namespace game
