/*
 * Turns the working record a quarter clockwise in two independent halves: panels, pieces, colours
 * and focus marks in one, arrows in the other. Both store the toggles first, then turn what each
 * cell holds, then move the cells by `RotIdx`, and end by showing the record again.
 */
#include <map>

#include "core/stage/ConveyerBeltInfo.h"
#include "core/util/Extensions.h"
#include "editor/EditorManager.h"
#include "editor/cells/PanelKinds.h"

namespace game {
namespace {

template <class Cells>
void MoveCells(Cells& cells) {
    // Writes to a copy while reading the old grid; in place, a cell would be overwritten before it
    // had moved.
    Cells turned = cells;
    for (int index = 0; index < std::ssize(cells); ++index) turned[EditorManager::RotIdx(index)] = cells[index];
    cells = std::move(turned);
}

SteleType Turned(SteleType shape) {
    switch (shape) {
        case SteleType::Stele_2X1: return SteleType::Stele_1X2;
        case SteleType::Stele_1X2: return SteleType::Stele_2X1;
        case SteleType::Stele_3X2: return SteleType::Stele_2X3;
        case SteleType::Stele_2X3: return SteleType::Stele_3X2;
        default: return shape;
    }
}

DROP_DIR Turned(DROP_DIR side) {
    switch (side) {
        case DROP_DIR::L: return DROP_DIR::U;
        case DROP_DIR::U: return DROP_DIR::R;
        case DROP_DIR::R: return DROP_DIR::D;
        case DROP_DIR::D: return DROP_DIR::L;
        default: return side;
    }
}

void TurnLayer(PanelData& layer) {
    // Places 0 and 1 are the upper pair and 2 and 3 the lower, so the top left quarter, 0, becomes
    // 1, and 1 becomes 3.
    constexpr int kNextPlace[] = {1, 3, 0, 2};
    const PanelType type = layer.paneltype;
    if (IsQuarter(type)) layer.paneltype = QuarterAt(type, kNextPlace[PlaceOfQuarter(type)]);
    if (type == PanelType::Stele) layer.defence = static_cast<int>(Turned(static_cast<SteleType>(layer.defence)));
    if (type != PanelType::ConveyerBelt) return;
    if (const std::optional<ConveyerBeltInfo> belt = ConveyerBeltInfo::FromJson(layer.addData)) {
        layer.addData = ConveyerBeltInfo{belt->Type, Extensions::Next(belt->Dir_In), Extensions::Next(belt->Dir_Out),
                                         EditorManager::RotIdx(belt->WaropIndex)}
                            .ToJson();
    }
}

/// Each stele, known by its old anchor, takes the first of its cells in reading order as the new one.
void AnchorSteles(PerCell<Pannels>& cells) {
    // If cells 8 and 9 both carry the old anchor 4, the visit to 8 pairs 4 with 8, and cell 9 then
    // gets 8 too.
    std::map<int, int> anchors;
    for (int index = 0; index < MatchDefine::CellCount; ++index) {
        for (PanelData& layer : cells[index].listinfo) {
            if (layer.paneltype == PanelType::Stele)
                layer.value = anchors.try_emplace(layer.value, index).first->second;
        }
    }
}

}  // namespace

void EditorManager::RotStage() {
    if (!CSD) return;
    ToggleBoxSave();
    for (Pannels& cell : CSD->panels) std::ranges::for_each(cell.listinfo, TurnLayer);
    MoveCells(CSD->panels);
    // Needs the cells in their new places, since their reading order decides the anchor.
    AnchorSteles(CSD->panels);
    MoveCells(CSD->items);
    MoveCells(CSD->colors);
    for (int& index : CSD->focus) index = RotIdx(index);
    SetStage();
}

void EditorManager::RotStage_Drop() {
    if (!CSD) return;
    ToggleBoxSave();
    for (std::vector<DROP_DIR>& sides : CSD->DropDirs) {
        for (DROP_DIR& side : sides) side = Turned(side);
    }
    MoveCells(CSD->DropDirs);
    SetStage();
}

// Column x, row y goes to column `MaxY` - 1 - y, row x, so the top left cell lands at the top
// right. This maps the grid onto itself only if it is square.
int EditorManager::RotIdx(int index) {
    const int x = index % MatchDefine::MaxX, y = index / MatchDefine::MaxX;
    return MatchDefine::MaxY - 1 - y + MatchDefine::MaxX * x;
}

}  // namespace game
