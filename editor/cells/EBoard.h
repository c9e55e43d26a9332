#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "core/Prelude.h"
#include "core/stage/ConveyerBeltInfo.h"
#include "editor/cells/PanelKinds.h"
#include "engine/input/Pointer.h"

namespace game {

class DropComp;
class DropEBoard;
class EditorManager;
class EtcComp;
class ItemComp;
class PanelComp;
struct Stage;

/// One cell of the editor's grid: six slots for panels, a piece, a focus mark and arrows. The left button paints the
/// palette's selection on it and the right one erases. Where an operation takes `save`, that flag has it write the
/// cell into the working record; showing a stage never does.
///
/// Template keys: the sprites `PanelD_Spr1` to `PanelD_Spr3` and `ConveyerBelt1` to `ConveyerBelt3`.
class EBoard final : public Component, public PointerListener {
public:
    /// The cells that the left button has been dragged over, in order and without repeats.
    static inline PerScene<std::vector<EBoard*>> List_EBoard;
    static inline PerScene<bool> isDown;
    static inline PerScene<bool> isLeftDown;  ///< Which button `isDown` speaks of.
    static inline PerScene<Vec2> stratPos;    ///< Where it went down.

    int X = 0, Y = 0, INDEX = 0;
    EditorManager* Edit_Mgr = nullptr;
    Stage* CCS = nullptr;  ///< The editor's working record.

    const PanelComp* PanelD_Comp = nullptr;
    const PanelComp* PanelB_Comp = nullptr;
    const PanelComp* PanelF_Comp = nullptr;
    const PanelComp* PanelUn_Comp = nullptr;
    const PanelComp* PanelUp_Comp = nullptr;
    const PanelComp* PanelT_Comp = nullptr;
    const ItemComp* Item_Comp = nullptr;
    int PanelB_Value = 0;  ///< The top left cell of the stele.
    int PanelT_Value = 0;  ///< The number of the warp pair.
    ConveyerBeltInfo m_ConveyerBeltInfo;
    DropEBoard* Drop_EBoard = nullptr;

    Image* PanelD_Img = nullptr;
    Image* PanelB_Img = nullptr;
    Image* PanelF_Img = nullptr;
    Image* PanelUn_Img = nullptr;
    Image* PanelUn_Img_Sub = nullptr;  ///< The open end of a belt.
    Image* PanelUp_Img = nullptr;
    Image* PanelT_Img = nullptr;
    Image* Item_Img = nullptr;
    Image* Etc_Img = nullptr;
    Text* PanelB_Text = nullptr;
    Text* PanelT_Text = nullptr;

    float AxiScrollWheel = 0;  ///< What the wheel has turned short of a whole notch.
    bool MouseOver = false;

    void Init(int x, int y);
    /// Empties the slots and removes the piece. The focus mark, the arrows and the belt record stay.
    void Reset();
    /// Shows what the working record holds for this cell, which must have been reset. False when the palette lacks
    /// some of it.
    bool ShowRecord();
    /// Writes the cell into the working record.
    void SaveCopyData();

    // Panels and pieces. A null entry changes nothing.

    /// The panels of the filled slots, bottom first.
    std::vector<const PanelComp*> Panels() const;
    /// Also removes whatever cannot share the cell with the panel, and lays a floor under it if need be.
    void SetPanel(const PanelComp* panel, bool save);
    /// Paints a panel that may cover several cells, with this one as its top left.
    void SetPanel_Click(const PanelComp* panel);
    /// Empties the slot that the panel's kind goes into, in this cell only.
    void DeletePanel(const PanelComp* panel);
    /// The cells of a stele anchored here; none when it would leave the grid or meet another.
    std::vector<EBoard*> GetSteleBoads(int shape) const;
    void SetItem(const ItemComp* piece, bool save);
    /// Leaves a random plain piece or, with Ctrl held, none; also on a cell that had none.
    void DeleteItem(const ItemComp* piece);

    static bool CheckPossbleItem(const PanelComp* panel);
    static bool CheckPossbleTogetherMission(const PanelComp* panel);
    /// Whether the cell as it stands may hold a piece.
    bool CheckPossbleItem_2() const;
    /// Whether it may take a floor that is a goal.
    bool CheckBoardMission() const;

    // Marks and arrows

    void SetEtc(const EtcComp* mark);
    void DeleteEtc(const EtcComp* mark);
    void IninDropDir(std::span<const DROP_DIR> sides);
    void SetDropDir(const DropComp* side, bool save);
    /// Clears all the arrows, whichever is given.
    void DeleteDropDir(const DropComp* side);

    // Belts

    /// Draws the belt. When saving, first joins its two ends into a loop if they face each other.
    void ConveyerBeltUpdate(bool save);
    /// Turns the drag path into one belt, if a belt is what was being painted.
    void ConveyerBeltSetting(Vec2 releasedAt);
    void ListEboard_Add();
    static void ListEboard_Clear() { List_EBoard->clear(); }
    /// The side of `cell` that faces `other`; columns count before rows.
    static ConveyerBeltDir GeDirOtherBoard(int cell, int other);
    static bool IsArroundBoard(int cell, int other);
    /// The same side, of a cell that is known to touch `other`.
    static ConveyerBeltDir GetArroundDir(int cell, int other) { return GeDirOtherBoard(cell, other); }

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override { Press(true, event); }
    void OnPointerUp(const PointerEvent& event) override { Release(event); }
    void OnRightDown(const PointerEvent& event) override { Press(false, event); }
    void OnRightUp(const PointerEvent& event) override { Release(event); }
    void OnPointerWheel(float notches) override;

protected:
    void Configure(const Props& props) override;
    void OnCreate() override;

private:
    const PanelComp*& Slot(PanelSlot slot);
    void Empty(std::initializer_list<PanelSlot> slots);
    void MakeRoomFor(const PanelComp& panel);
    void SetPlainPiece();
    bool HoldsBelt() const;
    bool HoldsWarp() const;
    void CloseLoop();

    void Press(bool left, const PointerEvent& event);
    void Release(const PointerEvent& event);
    void Stroke();
    void Paint();
    void Erase();
    void TurnWheel(bool up);

    /// Makes the pictures follow the slots and the piece.
    void Redraw();
    void DrawFloor();
    void DrawStele();
    void DrawBlock();
    void DrawEdgeMark();
    void DrawBelt();

    const Sprite* PanelD_Spr1 = nullptr;    ///< The chequered floor's even cells,
    const Sprite* PanelD_Spr2 = nullptr;    ///< its odd ones,
    const Sprite* PanelD_Spr3 = nullptr;    ///< and a floor that keeps out of the pattern.
    const Sprite* ConveyerBelt1 = nullptr;  ///< From left to right.
    const Sprite* ConveyerBelt2 = nullptr;  ///< From left to bottom.
    const Sprite* ConveyerBelt3 = nullptr;  ///< An open end, on the left.
    Node* m_beltArrow = nullptr;
    Node* m_hoverFrame = nullptr;
};

}  // namespace game
