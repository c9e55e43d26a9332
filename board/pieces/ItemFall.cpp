/*
 * Runs a piece's fall and gives it its shape on the way. `DropAnim` hosts the coroutine in
 * `ItemDrop`, which moves the node and calls back `Stretch` at the start, then `Relax` or
 * `ListDropAnim` on reaching a cell. Scale tweens act on the piece's node and share
 * `m_shapeTween`, so each new one kills the last. The landing's nudge moves `m_Actor` instead, and
 * so cannot disturb the position that the fall is writing.
 */
#include "board/Board.h"
#include "board/ItemManager.h"
#include "board/pieces/Item.h"

namespace game {
namespace {

constexpr float kShapeTime = 0.1f;
constexpr float kNudgeTime = 0.05f;
constexpr float kNudge = 0.02f;

/// The scale of a piece that is drawn out along its fall; a negative `sense` squashes it instead.
Vec2 Deformed(DROP_DIR side, float sense) {
    // A soft piece falling along `U` with `sense` 1 gets 0.1, so the scale is (0.9, 1.1); with -1
    // it is (1.1, 0.9).
    const float amount = sense * (ItemManager::Instance()->Hardness == ItemHardness::SOFT ? 0.1f : 0.05f);
    const bool vertical = side == DROP_DIR::U || side == DROP_DIR::D;
    return vertical ? Vec2(1 - amount, 1 + amount) : Vec2(1 + amount, 1 - amount);
}

Tween ShapeTo(Node& piece, Vec2 scale) {
    return tween::Scale(piece, scale, kShapeTime).SetEase(Ease::OutCubic);
}

bool IsHard() {
    return ItemManager::Instance()->Hardness == ItemHardness::HARD;
}

/// Back up the way the piece came.
Vec3 NudgeOffset(DROP_DIR side) {
    switch (side) {
        case DROP_DIR::U: return {0, kNudge, 0};
        case DROP_DIR::D: return {0, -kNudge, 0};
        case DROP_DIR::L: return {-kNudge, 0, 0};
        case DROP_DIR::R: return {kNudge, 0, 0};
        default: return Vec3(0);
    }
}

}  // namespace

void Item::DropAnim(Vec3 des, bool create, bool side, Board* bd, Action onComplete, DROP_DIR drop_Dir) {
    if (node().IsActiveInHierarchy()) {
        StartRoutine(m_ItemDrop.Co_ItemDrop(this, des, create, side, bd, std::move(onComplete), drop_Dir));
        return;
    }
    // This way skips `ItemDrop::Land`, so there is no sound or squash and the fall's record keeps
    // its speed.
    node().SetWorldPosition(des);
    CallOnce(onComplete);
}

void Item::Stretch(DROP_DIR drop_Dir) {
    if (IsHard()) return;
    m_shapeTween.Kill();
    m_shapeTween = ShapeTo(node(), Deformed(drop_Dir, 1));
}

/// A piece that expects to fall on may find its place taken, and must not stay stretched.
void Item::Relax() {
    if (IsHard()) return;
    m_shapeTween.Kill();
    // If the next fall starts within the delay, its `Stretch` kills this tween before it shows,
    // and the piece stays drawn out.
    m_shapeTween = ShapeTo(node(), Vec2(1)).SetDelay(kShapeTime);
}

void Item::ListDropAnim(DROP_DIR drop_Dir) {
    if (m_Board->IsItemBrusting) {
        Relax();
        return;
    }
    Nudge(drop_Dir);
    if (IsHard()) return;

    m_shapeTween.Kill();
    const Sequence squash = Sequence(node()).Append(ShapeTo(node(), Deformed(drop_Dir, -1)));
    // Soft pieces swing once more, which makes 0.3 s in place of 0.2 s.
    if (ItemManager::Instance()->Hardness == ItemHardness::SOFT) squash.Append(ShapeTo(node(), Deformed(drop_Dir, 1)));
    m_shapeTween = squash.Append(ShapeTo(node(), Vec2(1)));
}

void Item::Nudge(DROP_DIR drop_Dir) {
    const ItemManager& tuning = *ItemManager::Instance();
    if (!tuning.DropMoving || !m_Actor || m_DropMovingSeq.IsAlive()) return;
    const auto moveTo = [&](Vec3 offset) {
        return tween::LocalMove(*m_Actor, offset, kNudgeTime).SetEase(tuning.m_DropMovingCurve);
    };
    m_DropMovingSeq = Sequence(node()).Append(moveTo(NudgeOffset(drop_Dir))).Append(moveTo(Vec3(0)));
}

void Item::ClearDropAnim() {
    // A killed nudge stops where it is, so the offset must be cleared by hand.
    std::exchange(m_DropMovingSeq, {}).Kill();
    if (m_Actor) m_Actor->position = Vec3(0);
}

}  // namespace game
