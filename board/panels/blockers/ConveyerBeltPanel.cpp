/*
 * Carries pieces along a belt, one cell for each move. `ConveyerBeltInItSetting` has to run on all
 * cells first, so that `CoveyerItem` holds the old pieces while `m_item` is free for the new ones.
 * In `Co_Move` each cell then pulls from the cell before it, except that a start cell copies the
 * belt's last piece; an end cell also slides its own piece off. `ConveyerBeltStop` comes last,
 * because the other cells read `CoveyerItem` until then.
 */
#include "board/panels/blockers/ConveyerBeltPanel.h"

#include "board/Board.h"
#include "core/util/Extensions.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

REGISTER_COMPONENT(ConveyerBeltPanel);

namespace {

constexpr float kPitch = MatchDefine::BoardWidth;
constexpr float kPortalDepth = 0.2f;

constexpr float kSwellScale = 1.5f;
constexpr float kSwellTime = 0.3f;
constexpr float kSwellHold = 0.5f;
constexpr float kShrinkTime = 0.2f;

// The sprite list holds three straight tiles, then three turning ones.
constexpr int kTilesOfAShape = 3;

struct Side {
    SQR_DIR neighbour;
    Vec2 outwards;
    float rotation;   ///< Of something that is drawn for the left side.
    float maskDepth;  ///< Of the mask beyond an open end.
    float lift;       ///< A piece this far back is behind that mask; one at rest is not.
};

/// In the order of `ConveyerBeltDir`.
constexpr std::array<Side, 4> kSides{{
    {SQR_DIR::LEFT, {-1, 0}, 0, 0.1f, 0.06f},
    {SQR_DIR::TOP, {0, 1}, -90, 0.1f, 0.06f},
    {SQR_DIR::RIGHT, {1, 0}, -180, 0.15f, 0.11f},
    {SQR_DIR::BOTTOM, {0, -1}, -270, 0.15f, 0.11f},
}};

const Side& SideOf(ConveyerBeltDir dir) {
    return kSides[static_cast<std::size_t>(dir)];
}

/// Within each shape, counted from 1.
int TileOf(ConveyerBeltType type) {
    switch (type) {
        case ConveyerBeltType::Mid: return 1;
        case ConveyerBeltType::End: return 2;
        default: return 3;
    }
}

/// The middle of the cell beyond that side, as far back as a piece must be to hide there.
Vec3 Beyond(const Board& cell, ConveyerBeltDir dir) {
    return cell.GetBoardPos() + Vec3(SideOf(dir).outwards * kPitch, SideOf(dir).lift);
}

Tween Carry(Item& piece, Vec3 target) {
    // The depth changes at once and only x and y slide, so a piece that must pass behind a mask is
    // behind it for the whole trip.
    piece.node().SetWorldPosition({Vec2(piece.node().WorldPosition()), target.z});
    // Being speed-based, the tween reads its last argument as units a second and not as a
    // duration.
    return tween::Move(piece.node(), target, ConveyerBeltPanel::ConveyerBeltSpeed)
        .SetSpeedBased()
        .SetEase(ConveyerBeltPanel::ConveyerBeltEase);
}

}  // namespace

void ConveyerBeltPanel::OnCreate() {
    Panel::OnCreate();
    m_Mask = &node().Child("mask");
    m_Particle = node().FindChild("portal");
    m_pointer = &node().Child("pointer");
    m_moveAnimator1 = &node().Child<Animator>("straight_arrows");
    m_moveAnimator2 = &node().Child<Animator>("turning_arrows");
}

void ConveyerBeltPanel::Init(Board* board, PanelType type, int def, int val, std::string_view addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    // Text that does not parse gives the default belt, not what the pooled panel held before.
    m_ConveyerBeltInfo = ConveyerBeltInfo::FromJson(addInfo).value_or(ConveyerBeltInfo{});
    // Cleared here, so a start cell must be given its end after `Init`.
    m_EndBoard = nullptr;
    // Both are hidden because `LayTile` may choose a different one from the panel's last use.
    m_moveAnimator1->node().SetActive(false);
    m_moveAnimator2->node().SetActive(false);
    LayTile();
    PlaceOpenEnd();
}

void ConveyerBeltPanel::LayTile() {
    const Side& in = SideOf(m_ConveyerBeltInfo.Dir_In);
    const Side& out = SideOf(m_ConveyerBeltInfo.Dir_Out);
    // Entering at the left, (-1, 0), and leaving at the right, (1, 0), are exact opposites, so
    // that cell is straight.
    const bool straight = in.outwards == -out.outwards;
    // The turning tiles bend to the right.
    const bool mirrored = !straight && Extensions::Next(m_ConveyerBeltInfo.Dir_Out) != m_ConveyerBeltInfo.Dir_In;

    m_moveAnimator = straight ? m_moveAnimator1 : m_moveAnimator2;
    // A straight middle cell shows sprite 1, and a turning end cell shows 2 + 3 = 5.
    SetSprite(TileOf(m_ConveyerBeltInfo.Type) + (straight ? 0 : kTilesOfAShape));
    for (Node* part : {&m_SpriteRender->node(), &m_moveAnimator->node()}) {
        part->rotation = in.rotation;
        // Flipping the tile's own y swaps the side it leaves by and keeps the side it is entered
        // by.
        part->scale.y = mirrored ? -1 : 1;
    }

    m_pointer->SetActive(m_ConveyerBeltInfo.Type != ConveyerBeltType::End);
    m_pointer->position = Vec3(out.outwards * (kPitch / 2), m_pointer->position.z);
    m_pointer->rotation = AngleOf(out.outwards);
}

void ConveyerBeltPanel::PlaceOpenEnd() {
    const ConveyerBeltInfo& info = m_ConveyerBeltInfo;
    m_Mask->SetActive(info.Type != ConveyerBeltType::Mid);

    // A middle cell falls to its way out here, which does not show, as its mask and portal are
    // hidden.
    const Side& open = SideOf(info.Type == ConveyerBeltType::Start ? info.Dir_In : info.Dir_Out);
    const Vec3 centre = m_Board->GetBoardPos();
    // Half a pitch comes off both axes, which gives the lower left corner of the cell beyond: for
    // the left side, 1.5 pitches left of the centre and 0.5 below it.
    m_Mask->SetWorldPosition(centre + Vec3(open.outwards * kPitch - kPitch / 2, open.maskDepth));
    if (!m_Particle) return;
    m_Particle->SetActive(info.Type != ConveyerBeltType::Mid);
    m_Particle->SetWorldPosition(centre + Vec3(open.outwards * (kPitch / 2), kPortalDepth));
    m_Particle->rotation = open.rotation;
    m_Particle->scale = Vec2(1);
}

void ConveyerBeltPanel::PlayEffect() {
    if (!m_Particle || !m_Particle->IsActive()) return;
    m_Particle->scale = Vec2(1);
    Sequence(node())
        .Append(tween::Scale(*m_Particle, kSwellScale, kSwellTime).SetEase(Ease::OutBack))
        .AppendInterval(kSwellHold)
        .Append(tween::Scale(*m_Particle, 1.f, kShrinkTime).SetEase(Ease::InBack));
}

/// The arrows start from the beginning whenever they are shown.
void ConveyerBeltPanel::SetArrow(bool onoff) {
    m_moveAnimator->node().SetActive(onoff);
}

void ConveyerBeltPanel::ConveyerBeltInItSetting() {
    // The piece's own `m_Board` still names this cell, which is how later steps tell whether
    // another cell has taken it.
    m_Board->CoveyerItem = std::exchange(m_Board->m_item, nullptr);
    SetArrow(true);
}

void ConveyerBeltPanel::ConveyerBeltStop() {
    SetArrow(false);
    // Where a belt is broken, no cell has taken the piece; it must not linger on the board without one.
    Item* lifted = std::exchange(m_Board->CoveyerItem, nullptr);
    // An end cell is left out because `SendOff` already destroys its piece.
    if (lifted && lifted->m_Board == m_Board && m_ConveyerBeltInfo.Type != ConveyerBeltType::End) lifted->Destroy();
}

Routine ConveyerBeltPanel::Co_Move(Action complete) {
    Tween arrival, departure;
    switch (m_ConveyerBeltInfo.Type) {
        case ConveyerBeltType::Start:
            arrival = Receive(BringCopyOfLast(), SideOf(m_ConveyerBeltInfo.Dir_In).lift);
            if (m_Board->m_item) PlayEffect();
            break;
        case ConveyerBeltType::Mid: arrival = Receive(TakeFromFeeder(), 0); break;
        case ConveyerBeltType::End:
            arrival = Receive(TakeFromFeeder(), SideOf(m_ConveyerBeltInfo.Dir_Out).lift);
            departure = SendOff();
            PlayEffect();
            break;
    }
    // Both tweens are already running, so waiting for them in turn takes only as long as the
    // longer one.
    co_await Finished(arrival);
    co_await Finished(departure);
    complete();
}

Item* ConveyerBeltPanel::BringCopyOfLast() {
    // The end cell keeps its `CoveyerItem` until the stop, so it may start its own move before or
    // after this copy is made.
    Item* last = m_EndBoard ? m_EndBoard->CoveyerItem : nullptr;
    if (!last) return nullptr;
    Item* copy = m_Board->GenItem(last->m_ItemType, last->m_Color);
    copy->Copy(last);
    copy->node().SetWorldPosition(Beyond(*m_Board, m_ConveyerBeltInfo.Dir_In));
    return copy;
}

Item* ConveyerBeltPanel::TakeFromFeeder() {
    const Board* feeder = m_Board->Neighbour(SideOf(m_ConveyerBeltInfo.Dir_In).neighbour);
    Item* piece = feeder ? feeder->CoveyerItem : nullptr;
    // A piece goes one way only: it may have been taken already, or be sliding off the end of another belt.
    if (!piece || piece->m_Board != feeder) return nullptr;
    if (feeder->GetConveyerBeltPanel()->m_ConveyerBeltInfo.Type == ConveyerBeltType::End) return nullptr;
    m_Board->m_item = piece;
    // This claims the piece: any other cell fed by the same feeder now fails the test above.
    piece->m_Board = m_Board;
    return piece;
}

Tween ConveyerBeltPanel::Receive(Item* piece, float depth) {
    if (!piece) return {};
    return Carry(*piece, m_Board->GetBoardPos() + Vec3(0, 0, depth)).OnComplete([piece] {
        piece->ResetPosition();
        piece->m_Board->IsMatchingCheck = true;
    });
}

Tween ConveyerBeltPanel::SendOff() {
    // `m_item` may already be the piece that has just come in, so the one that leaves is read from
    // `CoveyerItem`.
    Item* piece = m_Board->CoveyerItem;
    if (!piece) return {};
    return Carry(*piece, Beyond(*m_Board, m_ConveyerBeltInfo.Dir_Out)).OnComplete([piece] { piece->Destroy(); });
}

}  // namespace game
