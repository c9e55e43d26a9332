/*
 * Draws a tutorial page and takes it down again, with positions local to the layer. ShowPage cuts
 * holes for cells and then for display elements, and gathers a touch point for each that must be
 * pressed; their number becomes TouchedCount, and the points place the finger. The buttons depend
 * on those touches and decide which of two dimming layers shows, and the rims take its colour
 * last. ClearPage returns lifted elements to their places and masks to the pool.
 */
#include <ranges>

#include "core/pool/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "core/tables/TableDataManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/MatchManager.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/widgets/UIMask.h"

namespace game {
namespace {

constexpr float kCell = 69.5f;  // A hair over the cells' pitch, so that neighbouring cut-outs leave no seam.
// A smaller z is nearer, which puts the arrow and the finger before the rest of the layer.
constexpr float kInFront = -10;

constexpr float kTalkBoxOffScreen = 700;
constexpr float kTalkBoxEnterTime = 0.15f;
constexpr float kButtonsBelowTalkBox = 126;
constexpr float kButtonOffset = 120;

constexpr float kArrowGap = 50;
constexpr float kArrowBob = 20;
constexpr float kArrowBobTime = 0.4f;

constexpr float kTapScale = 1.1f;
constexpr float kTapTime = 0.5f;
constexpr float kSwipeTime = 1;
constexpr float kSwipeFadeTime = 0.2f;

constexpr int kNextText = 91;
constexpr int kSkipText = 92;
constexpr int kDoneText = 93;

void Write(const Node& holder, int textNumber) {
    holder.GetInChildren<Text>()->SetText(TableDataManager::Instance()->GetLocalizeText(textNumber));
}

}  // namespace

void TutorialManager::BindLayer() {
    // The other methods use these pointers without checking them, so this has to run before any
    // page is shown.
    Root = &node().Child("layer");
    Finger = &Root->Child<Image>("finger");
    Arrow = &Root->Child("arrow");
    TalkBox = &Root->Child("talk_box");
    Bg = &Root->Child("dim");
    Bg_Small = &Root->Child("light_dim");
    Btn_Next = &Root->Child("tutorial_next");
    Btn_Skip = &Root->Child("tutorial_skip");
    Char_Left = &TalkBox->Child("baker");
    Char_Right = &TalkBox->Child("fox");
    Btn_Next->Require<Button>().clicked.Subscribe(this, [this] { OnClick_Next(); });
    Btn_Skip->Require<Button>().clicked.Subscribe(this, [this] { OnClick_Skip(); });
}

void TutorialManager::ShowPage(const TutorialInfo& page) {
    Root->SetActive(true);
    ShowTalkBox(page);

    // Cells go in before targets, so the finger starts at a marked cell if there is one.
    std::vector<Vec2> touches;
    CutOutCells(page, touches);
    for (const TargetInfo& target : page.List_MaskTarget) CutOutTarget(page, target, touches);
    TouchedCount = static_cast<int>(touches.size());
    ShowFinger(touches);
    ShowButtons(page, !touches.empty());
    TintCutOutEdges();
}

void TutorialManager::ShowTalkBox(const TutorialInfo& page) {
    TalkBox->SetActive(page.m_TextTableIndex >= 1);
    if (!TalkBox->IsActive()) return;
    SoundManager::Instance()->PlayEffect("popup");

    const bool left = page.CharacterPosition == TutorialCharacterPosition::Left;
    const bool right = page.CharacterPosition == TutorialCharacterPosition::Right;
    Char_Left->SetActive(left);
    Char_Right->SetActive(right);
    Node& bubble = TalkBox->Child("bubble");
    // Taking the absolute value first makes this repeatable: an x of 40 or -40 becomes 40 for the
    // left character and -40 otherwise, whatever the page before did.
    bubble.position.x = left ? std::abs(bubble.position.x) : -std::abs(bubble.position.x);

    // A move left over from the previous page would pull the box away from its new place.
    tween::Kill(*TalkBox);
    // Starts beyond the edge on the speaker's side, at -700 for the left and 700 otherwise, and
    // slides to 0. A page without a character comes in from the right.
    TalkBox->position = {left ? -kTalkBoxOffScreen : kTalkBoxOffScreen, page.m_TalkBox_Hight, TalkBox->position.z};
    tween::LocalMoveX(*TalkBox, 0, kTalkBoxEnterTime).SetEase(Ease::OutSine);
    Write(*TalkBox, page.m_TextTableIndex);
}

void TutorialManager::CutOutCells(const TutorialInfo& page, std::vector<Vec2>& touches) {
    MatchManager& match = *MatchManager::Instance();
    for (const Board* cell : match.m_ListBoard) {
        // With m_MaskAll the holes are made here, and a marked cell adds only its touch and focus
        // below. A hole's corner lies half of kCell, 34.75, left of and below the cell's centre.
        if (page.m_MaskAll && !cell->IsEmptyPanel()) CutOut(CentreOf(*cell) - kCell / 2, Vec2(kCell));
    }

    std::vector<Item*> focus;
    for (const BoardInfo& info : page.List_MaskBoard) {
        const glm::ivec2 at = info.coordinate;
        const Board* cell = match.GetBoard(at.x, at.y);
        if (!cell) continue;
        // The layer's y grows upwards while addPos counts downwards, hence the flip: an addPos of
        // (5, 10) moves the corner by (5, -10).
        const Vec2 corner = CentreOf(*cell) - kCell / 2 + info.addPos * Vec2(1, -1);
        // The hole grows from its lower left corner, so addSize extends it to the right and
        // upwards. An addSize of (69.5, 0) makes it 139 wide, enough for two cells.
        if (!page.m_MaskAll) CutOut(corner, kCell + info.addSize);
        // The middle of the hole's lower edge for a plain cell. It moves with addPos but not with
        // addSize.
        if (info.touch) touches.push_back(corner + Vec2(kCell / 2, 0));
        if (info.focus && cell->m_item) focus.push_back(cell->m_item);
    }
    // Handed over in one call, so that the pieces are shown together.
    if (!focus.empty()) match.FocusShow(focus);
}

void TutorialManager::CutOutTarget(const TutorialInfo& page, const TargetInfo& target, std::vector<Vec2>& touches) {
    const std::vector<TutorialTarget>& known = UI_ThreeMatch::Instance()->List_Tutorial_Target;
    const auto entry = std::ranges::find_if(known, [&](const TutorialTarget& other) {
        return other.Stage == page.m_Stage && other.Page == page.m_Page && other.Index == target.index;
    });
    // Elements are registered by stage, page and index. One without an entry, or of another type
    // than ThreeMatch, gets no hole and asks for no touch.
    if (target.type != UIType::ThreeMatch || entry == known.end()) return;

    // Brought into the layer's space before pos is added, so pos is measured in the layer's units.
    const Vec2 centre = Root->WorldPlacement().Inverse() * Vec2(entry->Obj->WorldPosition()) + target.pos;
    // With the default bound of 120 the hole reaches 60 to each side of the centre.
    const Rect area = Rect::Around(centre, target.bound);
    CutOut(area.min, target.bound, Edge::Soft);
    if (target.arrow) ShowArrow(area, page.m_ArrowBottom);
    // An element that need not be pressed stays in its place and is merely seen through the hole.
    if (!target.touch) return;

    touches.push_back(centre);
    Lift(*entry->Obj);
}

void TutorialManager::Lift(Node& element) {
    // Two targets may name the same element. Lifting it again would record the layer as its home,
    // and it could not be put back.
    if (std::ranges::any_of(m_lifted, [&](const LiftedElement& lifted) { return lifted.element == &element; })) return;
    // Recorded before anything is changed, since PutBackLifted restores exactly these values.
    m_lifted.push_back({element, element.Parent(), element.SiblingIndex(), element.position, element.rotation,
                        element.scale, element.anchors, element.size});

    // Its rectangle no longer follows the display's, so it keeps the size it has now.
    const Vec2 extent = element.Bounds().Size();
    Vec3 world = element.WorldPosition();
    element.SetParent(Root->Child("lifted"), Keep::World);
    element.anchors = Rect{Vec2(0.5f), Vec2(0.5f)};
    element.size = extent;
    // Only z is changed, to just before the layer; x and y stay, so the element does not jump on
    // the screen.
    world.z = Root->WorldPosition().z - 1;
    element.SetWorldPosition(world);
}

void TutorialManager::PutBackLifted() {
    // Last lifted first, so that each goes back to the index it left.
    const std::vector<LiftedElement> elements = std::exchange(m_lifted, {});
    // Siblings at 2 and 3, lifted in that order, both record index 2, because the second moves up
    // when the first leaves. In reverse, the second goes back to 2 and the first then pushes it to
    // 3.
    for (const LiftedElement& lifted : elements | std::views::reverse) {
        Node* element = lifted.element.Live();
        Node* parent = lifted.parent.Live();
        // Either may have been destroyed while the page was showing; there is then nothing to
        // restore.
        if (!element || !parent) continue;
        // The parent comes first, as the index and the local values below are relative to it.
        element->SetParent(*parent);
        element->SetSiblingIndex(lifted.siblingIndex);
        element->position = lifted.position;
        element->rotation = lifted.rotation;
        element->scale = lifted.scale;
        element->anchors = lifted.anchors;
        element->size = lifted.size;
    }
}

void TutorialManager::CutOut(Vec2 corner, Vec2 size, Edge edge) {
    UIMask& mask = *ObjectPool::Instance()->GetObject<UIMask>(PF_Mask, Root->Child("cut_outs"));
    // A pooled mask may still carry the values of its last use, so scale, position, size and rim
    // are set anew each time.
    mask.node().scale = Vec2(1);
    mask.node().position = Vec3(corner, 0);
    mask.size = size;
    // Build comes after the size, from which it makes the hole.
    mask.Build();
    // ClearPage returns to the pool only the masks listed here.
    List_Mask.emplace_back(mask.node());

    // Square holes suit cells, which line up with the board; a round button or a label gets a rounded, soft one.
    Node& rim = mask.node().Child("edge");
    rim.SetActive(edge == Edge::Soft);
    // The mask's origin is its corner, so the middle of the rim lies half the size away: (60, 60)
    // for a hole of 120 by 120. The rim keeps its own z.
    rim.position = Vec3(size / 2.f, rim.position.z);
    rim.size = size;
}

void TutorialManager::TintCutOutEdges() {
    // Reads which dimming is active, so it must run after ShowButtons has chosen one.
    const Image& dimming = (Bg->IsActive() ? *Bg : *Bg_Small).Require<Image>();
    for (const Handle<Node>& mask : List_Mask) {
        if (mask) mask->Child<Image>("edge").color = dimming.color;
    }
}

Vec2 TutorialManager::CentreOf(const Board& cell) const {
    // The cell lies in the world layer and the page in the interface layer, so its position is
    // projected from one to the other and then made local to Root.
    return Root->WorldPlacement().Inverse() * Vec2(Project(cell.GetBoardPos(), Layer::World, Layer::Interface));
}

void TutorialManager::ShowArrow(Rect element, bool fromBelow) {
    // Points away from the element: downwards when the arrow comes from below, upwards otherwise.
    const float side = fromBelow ? -1 : 1;
    Arrow->SetActive(true);
    Arrow->rotation = fromBelow ? 90 : 270;
    // For an element 120 high the arrow stands 50 + 60 = 110 from its centre and bobs out to 130,
    // so it does not run into the element.
    Arrow->position = Vec3(element.Centre() + Vec2(0, side * (kArrowGap + element.Size().y / 2)), kInFront);
    // The bob repeats forever, so an earlier one has to be stopped before a new one starts.
    tween::Kill(*Arrow);
    tween::LocalMoveY(*Arrow, Arrow->position.y + side * kArrowBob, kArrowBobTime)
        .SetEase(Ease::InOutQuad)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void TutorialManager::ShowFinger(const std::vector<Vec2>& touches) {
    if (touches.empty()) return;
    Node& finger = Finger->node();
    finger.SetActive(true);
    finger.position = Vec3(touches[0], kInFront);
    // The last page may have stopped the finger in mid-pulse or mid-fade, so scale and colour
    // start afresh.
    finger.scale = Vec2(1);
    Finger->color = kWhite;
    if (touches.size() == 1) {
        Finger_Seq =
            tween::Scale(finger, kTapScale, kTapTime).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
    } else {
        // Slides from the first touch to the second in a second, fades out and starts over.
        // Touches after the second play no part.
        Finger_Seq = Sequence(finger)
                         .Append(tween::LocalMove(finger, Vec3(touches[1], kInFront), kSwipeTime).SetEase(Ease::Linear))
                         .Append(tween::Fade(*Finger, 0, kSwipeFadeTime))
                         .SetLoops(Tween::kForever);
    }
}

void TutorialManager::HideFinger() {
    Finger_Seq.Kill();
    Finger->node().SetActive(false);
}

void TutorialManager::ShowButtons(const TutorialInfo& page, bool asksForTouch) {
    // Tutorial_Set has already moved the index on to the next page: when the third of three is
    // shown it is 3, and 3 >= 3 marks the last.
    const bool isLast = CurrentInfoIndex >= std::ssize(List_CurrentInfo);
    const bool skip = !isLast && !page.m_DisableSkipBtn;
    // The last page shows next unless it asks for a touch and has m_DisableNextBtn. On earlier
    // pages that offer skip, next shows only if no touch is asked; without skip, m_DisableNextBtn
    // alone decides. A middle page that asks for a swap and sets neither flag thus shows skip
    // alone.
    const bool next = isLast ? !(asksForTouch && page.m_DisableNextBtn) : skip ? !asksForTouch : !page.m_DisableNextBtn;

    // The pages put their talk above the board or below it, and no one height keeps the buttons clear of every
    // page: the board fills the width, above the talk lies the top banner, and below the board lie the boosters that
    // some pages point at. Beneath the talk they are clear of what the page shows.
    Btn_Next->Parent()->position.y = page.m_TalkBox_Hight - kButtonsBelowTalkBox;
    Btn_Next->SetActive(next);
    Btn_Skip->SetActive(skip);
    // A button on its own is centred; as a pair, next stands at 120 and skip at -120.
    SetBtnPostion(*Btn_Next, skip ? 0 : -1);
    SetBtnPostion(*Btn_Skip, next ? 1 : -1);
    Write(*Btn_Next, isLast ? kDoneText : kNextText);
    Write(*Btn_Skip, kSkipText);

    // Exactly one dimming shows: the full one with a button on the page, the light one when there
    // is none.
    Bg->SetActive(next || skip);
    Bg_Small->SetActive(!next && !skip);
}

void TutorialManager::SetBtnPostion(Node& button, int index) {
    button.position.x = index == -1 ? 0 : index == 0 ? kButtonOffset : -kButtonOffset;
}

void TutorialManager::ClearPage() {
    PutBackLifted();  // While the layer still shows, so that the element is never hidden on the way.
    Root->SetActive(false);
    // The bob has no end of its own and would go on moving the hidden arrow.
    tween::Kill(*Arrow);
    Arrow->SetActive(false);
    HideFinger();
    // The list is emptied before the masks go back, so another call does not return the same mask
    // twice.
    for (const Handle<Node>& mask : std::exchange(List_Mask, {})) {
        if (mask.Live()) ObjectPool::Instance()->Restore(*mask);
    }
}

}  // namespace game
