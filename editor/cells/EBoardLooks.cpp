/*
 * Draws a cell from its slots, its piece and its belt record. Configure reads the sprites,
 * OnCreate finds the child nodes and Redraw then sets the pictures afresh, so it has to run after
 * a change to any of those values. The Draw methods first let the palette entry set sprite and
 * colour through Show, then override what depends on the cell, such as the chequered floor, the
 * visible part of a larger picture or the turn of a belt.
 */
#include "core/stage/StageCheck.h"
#include "core/util/Extensions.h"
#include "editor/EditorManager.h"
#include "editor/cells/DropEBoard.h"
#include "editor/cells/EBoard.h"
#include "editor/palette/ItemComp.h"
#include "editor/palette/PanelComp.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

constexpr Vec2 kCell{EditorManager::CellWidth, EditorManager::CellHight};
/// From a cell's centre to the marks on its edge.
constexpr float kEdge = 30;

// With no entry the image is only hidden and keeps its old sprite.
void Show(Image& image, const Comp* comp) {
    image.node().SetActive(comp != nullptr);
    if (comp) comp->ShowOn(image);
}

// Switches the label's parent, so that whatever else is grouped with the number comes and goes
// with it.
void ShowNumber(Text& label, bool shown, int number) {
    label.node().Parent()->SetActive(shown);
    label.SetText(std::to_string(number));
}

/// Lays a picture of `size` cells so that the cell's frame shows the one at `part`. A half-erased cake or stele thus
/// looks it.
void ShowPart(Node& picture, Vec2 size, Vec2 part) {
    // For a picture of 2 by 2 cells, part (0, 0) shifts it half a cell right and down, which
    // brings its top left quarter into the frame; part (1, 0) shifts it half a cell left instead.
    // The y factor is -1 because parts count downwards while positions grow upwards.
    picture.size = size * kCell;
    picture.position = Vec3(((size - 1.f) / 2.f - part) * kCell * Vec2(1, -1), 0);
}

/// Of something that is drawn for the left side.
float RotationFor(ConveyerBeltDir side) {
    // Relies on the numeric order of the sides: value 1 gives -90 degrees and value 3 gives -270,
    // so reordering the enum would turn the pictures wrongly.
    return -90.f * static_cast<float>(side);
}

// One angle gives both the turn and the place, so a mark cannot point to one side and lie on
// another.
void PutOnEdge(Node& mark, ConveyerBeltDir side) {
    mark.rotation = RotationFor(side);
    mark.position = Vec3(-DirectionOf(mark.rotation) * kEdge, 0);
}

}  // namespace

void EBoard::Configure(const Props& props) {
    props.Read("PanelD_Spr1", PanelD_Spr1);
    props.Read("PanelD_Spr2", PanelD_Spr2);
    props.Read("PanelD_Spr3", PanelD_Spr3);
    props.Read("ConveyerBelt1", ConveyerBelt1);
    props.Read("ConveyerBelt2", ConveyerBelt2);
    props.Read("ConveyerBelt3", ConveyerBelt3);
}

void EBoard::OnCreate() {
    Edit_Mgr = EditorManager::Instance();
    PanelD_Img = &node().Child<Image>("floor");
    PanelB_Img = &node().Child<Image>("stele");
    PanelF_Img = &node().Child<Image>("goal_floor");
    PanelUn_Img = &node().Child<Image>("block");
    PanelUn_Img_Sub = &node().Child<Image>("belt_end");
    PanelUp_Img = &node().Child<Image>("cage");
    PanelT_Img = &node().Child<Image>("edge_mark");
    Item_Img = &node().Child<Image>("piece");
    Etc_Img = &node().Child<Image>("focus");
    PanelB_Text = &node().Child<Text>("stele_anchor/number");
    PanelT_Text = &node().Child<Text>("warp_pair/number");
    Drop_EBoard = &node().Child<DropEBoard>("arrows");
    m_beltArrow = &node().Child("belt_arrow");
    m_hoverFrame = &node().Child("hover");
    // This sprite never changes afterwards, only its place and turn, so Configure must have read
    // it before this point.
    PanelUn_Img_Sub->sprite = ConveyerBelt3;
    PanelUn_Img_Sub->SetNativeSize();
}

void EBoard::Redraw() {
    DrawFloor();
    DrawStele();
    Show(*PanelF_Img, PanelF_Comp);
    DrawBlock();
    Show(*Item_Img, Item_Comp);
    Show(*PanelUp_Img, PanelUp_Comp);
    DrawEdgeMark();
    ShowNumber(*PanelT_Text, HoldsWarp(), PanelT_Value);
}

void EBoard::DrawFloor() {
    const PanelType type = PanelD_Comp ? PanelD_Comp->m_PanelType : PanelType::Default_Empty;
    Show(*PanelD_Img, type == PanelType::Default_Empty ? nullptr : PanelD_Comp);
    if (type != PanelType::Default_Full) return;
    // Parity of the index makes a chequered pattern only if a row has an odd number of cells: with
    // 9 columns, cell 0 and cell 9 below it differ.
    const Sprite* chequered = INDEX % 2 == 0 ? PanelD_Spr1 : PanelD_Spr2;
    PanelD_Img->sprite = PanelD_Comp->Defence < 0 ? chequered : PanelD_Spr3;
}

void EBoard::DrawStele() {
    Show(*PanelB_Img, PanelB_Comp);
    ShowNumber(*PanelB_Text, PanelB_Comp != nullptr, PanelB_Value);
    if (!PanelB_Comp) return;
    const SteleSize size = SizeOf(static_cast<SteleType>(PanelB_Comp->Defence));
    // With 9 columns, an anchor of 10 is column 1, row 1, so the cell at column 2, row 1 shows
    // part (1, 0).
    const Vec2 part(X - PanelB_Value % MatchDefine::MaxX, Y - PanelB_Value / MatchDefine::MaxX);
    ShowPart(PanelB_Img->node(), Vec2(size.columns, size.rows), part);
}

void EBoard::DrawBlock() {
    Show(*PanelUn_Img, PanelUn_Comp);
    Node& picture = PanelUn_Img->node();
    // Blocks and belts share this image. Without the reset, a block painted over a belt would keep
    // the belt's turn and mirroring.
    picture.rotation = 0;
    picture.scale = Vec2(1);
    if (PanelUn_Comp && IsQuarter(PanelUn_Comp->m_PanelType)) {
        const int place = PlaceOfQuarter(PanelUn_Comp->m_PanelType);
        // Place 2 gives (0, 1), the bottom left quarter.
        ShowPart(picture, Vec2(2), Vec2(place % 2, place / 2));
    } else {
        ShowPart(picture, Vec2(1), Vec2(0));
    }

    m_beltArrow->SetActive(HoldsBelt());
    PanelUn_Img_Sub->node().SetActive(HoldsBelt() && m_ConveyerBeltInfo.Type != ConveyerBeltType::Mid);
    // Must come after Show, which would otherwise put the entry's own sprite back.
    if (HoldsBelt()) DrawBelt();
}

// A way out lies by the top edge, where its pieces come in; every other mark by the bottom edge. The mark stands on its
// point, or hangs from it, so that it stays on its own cell.
void EBoard::DrawEdgeMark() {
    Show(*PanelT_Img, PanelT_Comp);
    if (!PanelT_Comp) return;
    const bool onTop = PanelT_Comp->m_PanelType == PanelType::Warp_Out;
    Node& mark = PanelT_Img->node();
    mark.pivot = Vec2(0.5f, onTop ? 1 : 0);
    mark.position = Vec3(0, onTop ? kEdge : -kEdge, 0);
    // Takes its size from the sprite that Show has just set.
    PanelT_Img->SetNativeSize();
}

void EBoard::DrawBelt() {
    const ConveyerBeltInfo& belt = m_ConveyerBeltInfo;
    // Opposite sides are two apart in the enum, as 0 and 2 or 1 and 3 are.
    const bool straight = std::abs(static_cast<int>(belt.Dir_In) - static_cast<int>(belt.Dir_Out)) == 2;
    // The corner is drawn from left to bottom, where the side after the way out is the way in. For
    // left to top that fails, so the picture is flipped in y, which swaps bottom for top and
    // leaves the way in where it was.
    const bool mirrored = !straight && Extensions::Next(belt.Dir_Out) != belt.Dir_In;
    PanelUn_Img->sprite = straight ? ConveyerBelt1 : ConveyerBelt2;
    PanelUn_Img->node().rotation = RotationFor(belt.Dir_In);
    PanelUn_Img->node().scale.y = mirrored ? -1 : 1;
    PutOnEdge(PanelUn_Img_Sub->node(), belt.Type == ConveyerBeltType::Start ? belt.Dir_In : belt.Dir_Out);
    PutOnEdge(*m_beltArrow, belt.Dir_Out);
}

}  // namespace game
