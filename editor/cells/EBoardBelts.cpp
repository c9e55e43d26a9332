/*
 * Turns a drag of the left button into a conveyor belt and keeps the record, the picture and the
 * saved copy of its cells in step. ConveyerBeltSetting reads the path that ListEboard_Add
 * collected and gives its cells their sides and types, with the first cell's INDEX as the key they
 * share. ConveyerBeltUpdate then joins the two ends if they meet, redraws and saves.
 */
#include "editor/EditorManager.h"
#include "editor/cells/EBoard.h"
#include "editor/palette/PanelComp.h"

namespace game {
namespace {

// Columns in x and rows in y, with rows growing downwards. With 9 columns, going from cell 10 to
// cell 2 gives (1, -1).
glm::ivec2 Offset(int from, int to) {
    return {to % MatchDefine::MaxX - from % MatchDefine::MaxX, to / MatchDefine::MaxX - from / MatchDefine::MaxX};
}

}  // namespace

void EBoard::ConveyerBeltUpdate(bool save) {
    if (save) CloseLoop();
    Redraw();
    if (save) SaveCopyData();
}

void EBoard::CloseLoop() {
    using enum ConveyerBeltType;
    if (m_ConveyerBeltInfo.Type == Mid) return;
    const bool isStart = m_ConveyerBeltInfo.Type == Start;
    const auto other = std::ranges::find_if(Edit_Mgr->m_ListEBoard, [&](const EBoard* cell) {
        const ConveyerBeltInfo& belt = cell->m_ConveyerBeltInfo;
        return cell->HoldsBelt() && belt.Type == (isStart ? End : Start) &&
               belt.WaropIndex == m_ConveyerBeltInfo.WaropIndex;
    });
    if (other == Edit_Mgr->m_ListEBoard.end()) return;

    EBoard& start = isStart ? *this : **other;
    EBoard& end = isStart ? **other : *this;
    if (!IsArroundBoard(start.INDEX, end.INDEX)) return;
    if (start.m_ConveyerBeltInfo.Dir_In != GetArroundDir(start.INDEX, end.INDEX)) return;
    if (end.m_ConveyerBeltInfo.Dir_Out != GetArroundDir(end.INDEX, start.INDEX)) return;
    // Both ends become Mid before the other cell updates, so that its own CloseLoop returns at
    // once. This cell is redrawn and saved by the caller.
    start.m_ConveyerBeltInfo.Type = end.m_ConveyerBeltInfo.Type = Mid;
    (*other)->ConveyerBeltUpdate(true);
}

void EBoard::ConveyerBeltSetting(Vec2 releasedAt) {
    using enum ConveyerBeltType;
    // The cast also gives null when nothing is selected.
    const auto* selected = dynamic_cast<const PanelComp*>(Edit_Mgr->SelectComp());
    const std::vector<EBoard*>& path = *List_EBoard;
    if (!selected || selected->m_PanelType != PanelType::ConveyerBelt || path.size() < 2) return;

    const bool rightwards = releasedAt.x >= stratPos->x;
    const ConveyerBeltDir entry = rightwards ? ConveyerBeltDir::Left : ConveyerBeltDir::Right;
    const ConveyerBeltDir exit = rightwards ? ConveyerBeltDir::Right : ConveyerBeltDir::Left;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool first = i == 0, last = i + 1 == path.size();
        const auto facing = [&](std::size_t other) { return GeDirOtherBoard(path[i]->INDEX, path[other]->INDEX); };
        path[i]->m_ConveyerBeltInfo = {.Type = first ? Start : (last ? End : Mid),
                                       .Dir_In = first ? entry : facing(i - 1),
                                       .Dir_Out = last ? exit : facing(i + 1),
                                       .WaropIndex = path.front()->INDEX};
    }
    // A second pass, because saving looks up the belt's other end, whose record must be written by
    // then.
    for (EBoard* cell : path) cell->ConveyerBeltUpdate(true);
}

void EBoard::ListEboard_Add() {
    if (std::ranges::count(*List_EBoard, this) == 0) List_EBoard->push_back(this);
}

ConveyerBeltDir EBoard::GeDirOtherBoard(int cell, int other) {
    const glm::ivec2 offset = Offset(cell, other);
    if (offset.x != 0) return offset.x < 0 ? ConveyerBeltDir::Left : ConveyerBeltDir::Right;
    return offset.y < 0 ? ConveyerBeltDir::Top : ConveyerBeltDir::Bottom;
}

bool EBoard::IsArroundBoard(int cell, int other) {
    // Consecutive indices need not touch: with 9 columns, cells 8 and 9 are 8 columns and 1 row
    // apart, which makes 9. A diagonal makes 2.
    const glm::ivec2 distance = glm::abs(Offset(cell, other));
    return distance.x + distance.y == 1;
}

}  // namespace game
