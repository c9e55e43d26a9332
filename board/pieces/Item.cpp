/*
 * Holds what all pieces share: their reset on entering play, looks, locking and return to the
 * pool. Pieces are reused, so Init has to undo whatever the last use left behind, and Destroy
 * stops running tweens before the node goes back. Most methods rely on the managers and the board
 * that Init stores, so it has to run first.
 */
#include "board/pieces/Item.h"

#include "abilities/AbilityManager.h"
#include "abilities/effects/EffectManager.h"
#include "board/Board.h"
#include "board/ItemManager.h"
#include "board/SpriteList.h"
#include "core/pool/ObjectPool.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "match/MatchManager.h"
#include "screens/hud/UI_ThreeMatch.h"

namespace game {
namespace {

constexpr float kShadowDepth = 0.01f;
// Ends the search for another colour when the draws keep giving the same one.
constexpr int kMostColorDraws = 100;

constexpr float kShakeTime = 0.2f;
constexpr float kShakeDegrees = 20;
constexpr int kShakeVibrato = 10;
constexpr float kShakeRandomness = 1;

}  // namespace

void Item::Configure(const Props& props) {
    ReadSpriteList(props, "List_KindSprite", List_KindSprite);
}

void Item::OnCreate() {
    m_Actor = node().FindChild("actor");
    m_SpriteRender = &node().Child<SpriteRenderer>("sprite");
}

void Item::Init(Board* board, ItemType type, ColorType color) {
    m_MatchMgr = MatchManager::Instance();
    m_UIMgr = UI_ThreeMatch::Instance();
    m_EffectMgr = EffectManager::Instance();
    m_AbilityMgr = AbilityManager::Instance();

    m_Board = board;
    m_ItemType = type;
    m_Conbinetype = ItemType::None;
    m_MissionApplied = false;
    m_BrustEffect = m_BrustScore = m_BrustArround = m_BrustSound = true;
    m_WarpPassCount = 0;
    m_ItemDestoryTime = kDestoryTime;
    m_ItemDrop.Init();

    // A stage's end returns pieces to the pool in the middle of whatever they were doing.
    ClearDropAnim();
    SetVisible(true);
    node().Require<Collider>().SetEnabled(true);
    node().scale = Vec2(1);
    m_SpriteRender->node().position = Vec3(0);
    m_SpriteRender->node().scale = Vec2(1);
    m_SpriteRender->color = kWhite;

    // Needs m_MatchMgr from above for a random colour.
    SetColor(color == ColorType::Rnd ? GetRandomColor() : color);
}

void Item::CombineBrust(ItemType combinetype, Action complete) {
    // The base only notes the partner's type and completes at once.
    m_Conbinetype = combinetype;
    complete();
}

void Item::Destroy() {
    ClearDropAnim();
    // A tween left running would go on changing the node in its next use.
    m_shapeTween.Kill();
    tween::Kill(*m_SpriteRender);
    tween::Kill(m_SpriteRender->node());
    m_SpriteRender->node().scale = Vec2(1);
    ObjectPool::Instance()->Restore(node());

    // The touched pair must not keep pointing at a piece that is back in the pool.
    if (touch_A->Get() == this) *touch_A = nullptr;
    if (touch_B->Get() == this) *touch_B = nullptr;
}

void Item::ReStore(float time) {
    SetVisible(false);
    node().Require<Collider>().SetEnabled(false);  // It may lie over another piece.
    // The piece vanishes at once, but goes back to the pool only after the delay. With no delay,
    // or on an inactive node, it goes back immediately.
    if (time > 0 && node().IsActive()) {
        Invoke(time, [this] { Destroy(); });
    } else {
        Destroy();
    }
}

void Item::SetSprite(int index) {
    // An index without a picture leaves the current one in place.
    if (index >= 0 && index < std::ssize(List_KindSprite)) m_SpriteRender->sprite = List_KindSprite[index];
}

void Item::ResetSprite() {
    m_SpriteRender->node().scale = Vec2(1);
    m_SpriteRender->node().rotation = 0;
}

void Item::SetColor(ColorType color) {
    m_Color = color;
    // Colours count from 1 and sprites from 0, so colour 3 shows sprite 2. None keeps the sprite
    // as it is.
    if (color != ColorType::None) SetSprite(static_cast<int>(color) - 1);
}

void Item::SetSpriteRenderColor(Color color) {
    m_SpriteRender->color = color;
}

void Item::OnClickAnimation() {
    tween::ShakeRotation(node(), kShakeTime, kShakeDegrees, kShakeVibrato, kShakeRandomness).OnComplete([this] {
        // Puts the piece upright again, whatever angle the shake ended on.
        node().rotation = 0;
    });
}

Item* Item::CreateShadow() {
    // Callers have to expect null while shadows are switched off.
    if (!ItemManager::Instance()->Shadow) return nullptr;
    Item* shadow = m_Board->CreateItem(m_ItemType, m_Color);
    shadow->m_SpriteRender->color = kShadowColor;
    // A larger z puts the shadow just behind its piece.
    shadow->node().SetWorldPosition(node().WorldPosition() + Vec3(0, 0, kShadowDepth));
    return shadow;
}

void Item::DestoryShadow() {
    node().SetWorldPosition(Vec3(0));
    // Destroy does not reset the tint. The qualified call below runs the base version even if a
    // derived kind overrides it.
    m_SpriteRender->color = kWhite;
    Item::Destroy();
}

void Item::SetVisible(bool visible) {
    // Hides only the sprite's node; the piece's own stays active, so that the delay in ReStore can
    // still run.
    m_SpriteRender->node().SetActive(visible);
}

void Item::SetDestroyTime(float destoryTime, bool bBust) {
    m_ItemDestoryTime = destoryTime;
    // Switches sound, score and effect together, but leaves m_BrustArround alone.
    m_BrustSound = m_BrustScore = m_BrustEffect = bBust;
}

void Item::ResetPosition() {
    // Takes x and y from the cell and sets the depth to 0, which also undoes any lift.
    node().SetWorldPosition({Vec2(m_Board->GetBoardPos()), 0});
}

void Item::ResetTransform() {
    ResetPosition();
    node().scale = Vec2(1);
    node().rotation = 0;
}

ColorType Item::GetRandomColor() const {
    return m_MatchMgr->GetRandomColor();
}

ColorType Item::GetRandomOtherColor() const {
    ColorType color = m_Color;
    // After 100 equal draws it gives up and returns the piece's own colour, so callers cannot
    // count on a different one.
    for (int draw = 0; draw < kMostColorDraws && color == m_Color; ++draw) color = GetRandomColor();
    return color;
}

void Item::SetLocked(bool locked, bool bDropAnim) {
    m_Board->IsItemBrusting = locked;
    m_Board->IsPanelBrusting = locked;
    // A lock taken with bDropAnim has to be released with it too, or IsDropAnim stays set.
    if (bDropAnim) m_Board->IsDropAnim = locked;
}

bool Item::CheackNeighbor(const Item* item) const {
    // Compares the pieces themselves, not their kinds, and gives false for null.
    return item && std::ranges::any_of(Board::kScanOrder, [&](SQR_DIR dir) {
               const Board* cell = m_Board->Neighbour(dir);
               return cell && cell->m_item == item;
           });
}

bool Item::IsSpecialItem() const {
    // Both ends of the range count, so the order of ItemType matters: a kind inserted between them
    // becomes special as well.
    return (m_ItemType >= ItemType::Butterfly && m_ItemType <= ItemType::Rainbow) ||
           m_ItemType == ItemType::BonusCross || m_ItemType == ItemType::BonusBomb;
}

bool Item::IsLineItem() const {
    // Relies on the line kinds standing together in ItemType, from Line_X to Line_C.
    return m_ItemType >= ItemType::Line_X && m_ItemType <= ItemType::Line_C;
}

}  // namespace game
