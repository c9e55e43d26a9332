/*
 * Holds one editor cell as six panel slots and a piece, and keeps it in step with the stage record
 * behind `CCS`. `Reset` must come first, as it sets `CCS`; `ShowRecord` then rebuilds the slots
 * from the record, and `SaveCopyData` writes them back. Painting with `SetPanel_Click` goes
 * through the same `SetPanel` as loading does, with `save` telling the two apart. Focus marks skip
 * the slots and change the record directly.
 */
#include "editor/cells/EBoard.h"

#include "board/PanelManager.h"
#include "core/stage/StageCheck.h"
#include "editor/EditorManager.h"
#include "editor/cells/DropEBoard.h"
#include "editor/palette/CompManager.h"
#include "engine/ui/Image.h"

namespace game {

REGISTER_COMPONENT(EBoard);

namespace {

/// In the order of `PanelSlot`.
constexpr std::array kSlots{&EBoard::PanelD_Comp,  &EBoard::PanelB_Comp,  &EBoard::PanelF_Comp,
                            &EBoard::PanelUn_Comp, &EBoard::PanelUp_Comp, &EBoard::PanelT_Comp};

const PanelComp* Floor() {
    return CompManager::GetPanelComp(PanelType::Default_Full, EditorManager::kNoDefence);
}

const PanelComp* Hole() {
    return CompManager::GetPanelComp(PanelType::Default_Empty, EditorManager::kNoDefence);
}

// A null panel, or one without traits, forbids nothing.
bool Allows(const PanelComp* panel, bool PanelTraits::*flag) {
    const PanelTraits* traits = panel ? PanelManager::GetPanelInfo(panel->m_PanelType) : nullptr;
    return !traits || traits->*flag;
}

}  // namespace

void EBoard::Init(int x, int y) {
    X = x;
    Y = y;
    INDEX = x + MatchDefine::MaxX * y;
}

void EBoard::Reset() {
    using enum PanelSlot;
    Empty({D, B, F, Un, Up, T});
    Item_Comp = nullptr;
    CCS = &*Edit_Mgr->CSD;
    Redraw();
}

bool EBoard::ShowRecord() {
    IninDropDir(CCS->DropDirs[INDEX]);

    const std::vector<PanelData>& layers = CCS->panels[INDEX].listinfo;
    // No step in this loop may save: `layers` refers to the record itself, and `SaveCopyData`
    // would clear it while it is being walked.
    for (const PanelData& layer : layers) {
        if (IsWarpKind(layer.paneltype)) PanelT_Value = layer.value;
        if (layer.paneltype == PanelType::Stele) PanelB_Value = layer.value;
        if (layer.paneltype == PanelType::ConveyerBelt) {
            m_ConveyerBeltInfo = ConveyerBeltInfo::FromJson(layer.addData).value_or(ConveyerBeltInfo{});
        }
        SetPanel(CompManager::GetPanelComp(layer.paneltype, layer.defence), false);
    }

    // Laying the floor may have put a plain piece here; without clearing it, a cell recorded as
    // empty would show one.
    Item_Comp = nullptr;
    SetItem(CompManager::GetItemComp(CCS->items[INDEX], CCS->colors[INDEX]), false);
    Redraw();

    Etc_Img->node().SetActive(false);
    if (std::ranges::count(CCS->focus, INDEX) > 0) SetEtc(CompManager::GetEtcComp(EtcType::Focus));

    // A piece counts as lost when the record names one and the panels allow one, yet the palette
    // had none to show. One barred by its panels does not count.
    const bool pieceIsLost = !Item_Comp && CCS->items[INDEX] != ItemType::None && CheckPossbleItem_2();
    // Fewer panels than layers means that a layer was unknown to the palette, shared a slot with
    // another, was refused or was driven out.
    return Panels().size() >= layers.size() && !pieceIsLost;
}

// Rewrites the cell's layers from scratch, in slot order, so whatever the slots do not hold drops
// out of the record.
void EBoard::SaveCopyData() {
    CCS->DropDirs[INDEX] = Drop_EBoard->DropComps();

    std::vector<PanelData>& layers = CCS->panels[INDEX].listinfo;
    layers.clear();
    for (const PanelComp* panel : Panels()) {
        PanelData& layer = layers.emplace_back(PanelData{.paneltype = panel->m_PanelType, .defence = panel->Defence});
        if (panel == PanelB_Comp) layer.value = PanelB_Value;
        if (panel == PanelT_Comp) layer.value = PanelT_Value;
        if (layer.paneltype == PanelType::ConveyerBelt) layer.addData = m_ConveyerBeltInfo.ToJson();
    }

    CCS->items[INDEX] = Item_Comp ? Item_Comp->m_ItemType : ItemType::None;
    CCS->colors[INDEX] = Item_Comp ? Item_Comp->m_ColorType : ColorType::None;
    Edit_Mgr->TextInfoUpdate();
}

std::vector<const PanelComp*> EBoard::Panels() const {
    std::vector<const PanelComp*> panels;
    for (const auto slot : kSlots) {
        if (this->*slot) panels.push_back(this->*slot);
    }
    return panels;
}

void EBoard::SetPanel(const PanelComp* panel, bool save) {
    if (!panel) return;
    const PanelType type = panel->m_PanelType;
    MakeRoomFor(*panel);
    // A panel for `F` is refused if any panel in the cell forbids it, though room has been made
    // for it by then.
    if (SlotOf(type) != PanelSlot::F || CheckBoardMission()) Slot(SlotOf(type)) = panel;

    // Must follow the filling of the slot: `SetItem` asks the panels now in the cell, and refuses
    // a cell that has none.
    if (type == PanelType::Default_Full) SetPlainPiece();
    if (type == PanelType::ConveyerBelt) ConveyerBeltUpdate(save);
    if (SlotOf(type) == PanelSlot::T && !IsWarpKind(type)) PanelT_Value = 0;
    Redraw();
    if (save) SaveCopyData();
}

void EBoard::MakeRoomFor(const PanelComp& panel) {
    using enum PanelSlot;
    const PanelType type = panel.m_PanelType;
    if (!CheckPossbleItem(&panel)) Item_Comp = nullptr;
    if (!CheckPossbleTogetherMission(&panel)) Empty({F});

    const bool hasFloor = PanelD_Comp && PanelD_Comp->m_PanelType == PanelType::Default_Full;
    // Whatever is not ground itself needs full floor beneath it, so a stele painted on a hole
    // brings its own floor.
    if (SlotOf(type) != D && !hasFloor) PanelD_Comp = Floor();

    if (IsJewelTreeQuarter(type)) Empty({B, F});
    if (IsQuarter(type)) Empty({Un, Up, T});
    const bool isHole = SlotOf(type) == D && type != PanelType::Default_Full;
    if (isHole || IsCreatorKind(type)) Empty({B, F, Un, Up, T});
}

void EBoard::SetPanel_Click(const PanelComp* panel) {
    if (!panel) return;
    const PanelType type = panel->m_PanelType;
    if (type == PanelType::Stele) {
        // The list is empty if any cell of the shape is outside the grid or taken, so a stele is
        // laid whole or not at all.
        for (EBoard* cell : GetSteleBoads(panel->Defence)) {
            // Has to be set first, because `SetPanel` saves it with the panel.
            cell->PanelB_Value = INDEX;
            cell->SetPanel(panel, true);
        }
    } else if (IsQuarter(type) && PlaceOfQuarter(type) == 0) {
        // Place 3 goes one column right and one row down. Quarters that fall outside the grid are
        // left out.
        for (int place = 0; place < 4; ++place) {
            if (EBoard* cell = Edit_Mgr->GetEBoard(X + place % 2, Y + place / 2)) {
                cell->SetPanel(CompManager::GetPanelComp(QuarterAt(type, place), panel->Defence), true);
            }
        }
    } else {
        SetPanel(panel, true);
    }
}

void EBoard::DeletePanel(const PanelComp* panel) {
    if (!panel) return;
    const PanelType type = panel->m_PanelType;
    if (type == PanelType::Default_Full) {
        Drop_EBoard->DeleteDropImage();
        SetPanel(Hole(), false);
    } else if (SlotOf(type) == PanelSlot::D) {
        SetPanel(Floor(), false);
    } else {
        Empty({SlotOf(type)});
    }
    // With a barring panel gone the cell gets a piece again, unless another panel still bars it.
    if (!CheckPossbleItem(panel)) SetPlainPiece();
    Redraw();
    SaveCopyData();
}

std::vector<EBoard*> EBoard::GetSteleBoads(int shape) const {
    const SteleSize size = SizeOf(static_cast<SteleType>(shape));
    std::vector<EBoard*> cells;
    for (int part = 0; part < size.columns * size.rows; ++part) {
        EBoard* cell = Edit_Mgr->GetEBoard(X + part % size.columns, Y + part / size.columns);
        if (!cell || cell->PanelB_Comp) return {};
        cells.push_back(cell);
    }
    return cells;
}

void EBoard::SetItem(const ItemComp* piece, bool save) {
    if (!piece || !CheckPossbleItem_2()) return;
    Item_Comp = piece;
    Redraw();
    if (save) SaveCopyData();
}

void EBoard::DeleteItem(const ItemComp* piece) {
    if (!piece) return;
    Item_Comp = nullptr;
    // While `isControl` holds, the cell stays empty; otherwise a plain piece takes the place of
    // the old one.
    if (!EditorManager::isControl()) SetPlainPiece();
    Redraw();
    SaveCopyData();
}

bool EBoard::CheckPossbleItem(const PanelComp* panel) {
    return Allows(panel, &PanelTraits::ItemExist);
}

bool EBoard::CheckPossbleTogetherMission(const PanelComp* panel) {
    return Allows(panel, &PanelTraits::TogetherMission);
}

bool EBoard::CheckPossbleItem_2() const {
    const std::vector<const PanelComp*> panels = Panels();
    // `all_of` is true for an empty list, so a cell without panels has to be ruled out separately.
    return !panels.empty() && std::ranges::all_of(panels, CheckPossbleItem);
}

bool EBoard::CheckBoardMission() const {
    const std::vector<const PanelComp*> panels = Panels();
    return !panels.empty() && std::ranges::all_of(panels, CheckPossbleTogetherMission);
}

void EBoard::SetEtc(const EtcComp* mark) {
    if (!mark || mark->m_EtcType != EtcType::Focus) return;
    mark->ShowOn(*Etc_Img);
    Etc_Img->node().SetActive(true);
    // The check keeps a cell from being added twice, also when `ShowRecord` shows a mark that is
    // already recorded.
    if (std::ranges::count(CCS->focus, INDEX) == 0) CCS->focus.push_back(INDEX);
}

void EBoard::DeleteEtc(const EtcComp* mark) {
    if (!mark || mark->m_EtcType != EtcType::Focus) return;
    Etc_Img->node().SetActive(false);
    std::erase(CCS->focus, INDEX);
}

void EBoard::IninDropDir(std::span<const DROP_DIR> sides) {
    Drop_EBoard->DeleteDropImage();
    for (const DROP_DIR side : sides) SetDropDir(CompManager::GetDropComp(side), false);
}

void EBoard::SetDropDir(const DropComp* side, bool save) {
    if (!side) return;
    Drop_EBoard->SetDropImage(*side);
    if (save) SaveCopyData();
}

void EBoard::DeleteDropDir(const DropComp* side) {
    if (!side) return;
    // All the arrows go, whichever side was given, and the save then records `U`.
    Drop_EBoard->DeleteDropImage();
    SaveCopyData();
}

const PanelComp*& EBoard::Slot(PanelSlot slot) {
    return this->*kSlots[static_cast<std::size_t>(slot)];
}

void EBoard::Empty(std::initializer_list<PanelSlot> slots) {
    for (const PanelSlot slot : slots) {
        Slot(slot) = nullptr;
        // The value belongs to the panel in the slot; left behind, it could be saved with the next
        // panel put there.
        if (slot == PanelSlot::B) PanelB_Value = 0;
        if (slot == PanelSlot::T) PanelT_Value = 0;
    }
}

void EBoard::SetPlainPiece() {
    SetItem(CompManager::GetItemComp(ItemType::Normal, ColorType::Rnd), false);
}

bool EBoard::HoldsBelt() const {
    return PanelUn_Comp && PanelUn_Comp->m_PanelType == PanelType::ConveyerBelt;
}

bool EBoard::HoldsWarp() const {
    return PanelT_Comp && IsWarpKind(PanelT_Comp->m_PanelType);
}

}  // namespace game
