#include "abilities/effects/EffectManager.h"
#include "board/pieces/objective/JellyMon.h"
#include "match/MatchManager.h"
#include "match/steps/MatchingStep.h"

namespace game {
namespace {

constexpr Vec3 kLift{0, 0, -1};
constexpr float kLinger = 0.05f;

// Pieces that merge into a special one.
constexpr float kMergeTime = 0.15f;

// Pieces that a jelly-mon eats: they swell, then shrink into its mouth.
constexpr float kSwellScale = 1.5f;
constexpr float kSwellTime = 0.1f;
constexpr float kGulpStart = 0.15f;
constexpr float kGulpTime = 0.25f;
constexpr float kShrinkScale = 0.5f;
constexpr float kShrinkTime = 0.15f;

constexpr int kSmallestMatch = 3;

JellyMon* JellyMonIn(const Board* cell) {
    return cell->m_item->m_ItemType == ItemType::JellyMon ? static_cast<JellyMon*>(cell->m_item) : nullptr;
}

bool Merges(ItemType type) {
    return type == ItemType::Normal || type == ItemType::JellyBear || type == ItemType::Chameleon;
}

/// The cell's piece will go unnoticed, after `time`. A copy that no cell holds is seen in its place until then.
Node& StandIn(Board& cell, const Sequence& show, float time) {
    Item& piece = *cell.m_item;
    piece.SetDestroyTime(time, false);
    const Handle<Item> copy = cell.CreateItem(piece.m_ItemType, piece.m_Color);
    copy->node().SetWorldPosition(piece.node().WorldPosition() + kLift);
    show.InsertCallback(time, [copy] {
        if (Item* item = copy.Live()) item->Destroy();
    });
    return copy->node();
}

}  // namespace

/// Shows the group being eaten by its jelly-mon, if that is hungry, or else meeting in `bd`, if there is one.
void MatchingStep::SetSpecialEffect(Board* bd) {
    const auto eater = std::ranges::find_if(list_x, JellyMonIn);
    if (eater != list_x.end() && !JellyMonIn(*eater)->m_IsFull()) {
        Feed(*JellyMonIn(*eater));
    } else if (bd) {
        Merge(*bd->m_item);
    }
}

void MatchingStep::Merge(const Item& target) {
    Sparkle();
    const Vec3 meeting = target.node().WorldPosition() + kLift;
    const Sequence show(MatchMgr->node());
    for (Board* cell : list_x) {
        if (!cell->IsNowItemDrop() || !Merges(cell->m_item->m_ItemType)) continue;
        Node& copy = StandIn(*cell, show, kMergeTime + kLinger);
        show.Insert(0, tween::Move(copy, meeting, kMergeTime).SetEase(Ease::InQuad));
    }
}

void MatchingStep::Feed(JellyMon& jellyMon) {
    if (std::ssize(list_x) > kSmallestMatch) Sparkle();
    jellyMon.Animation_play();
    SetJellyMonCheck();

    const Vec3 mouth = jellyMon.node().WorldPosition();
    const Sequence show(MatchMgr->node());
    for (Board* cell : list_x) {
        if (!cell->IsNowItemDrop() || JellyMonIn(cell)) continue;
        jellyMon.EatCount();
        Node& copy = StandIn(*cell, show, kGulpStart + kGulpTime + kLinger);
        show.Insert(0, tween::Scale(copy, kSwellScale, kSwellTime));
        show.Insert(kGulpStart, tween::Move(copy, mouth, kGulpTime).SetEase(Ease::InQuad));
        show.Insert(kGulpStart, tween::Scale(copy, kShrinkScale, kShrinkTime));
    }
}

/// Jelly-mons never burst, so three in a match would stay matched for ever.
void MatchingStep::SetJellyMonCheck() {
    if (std::ranges::count_if(list_x, JellyMonIn) < kSmallestMatch) return;
    for (const Board* cell : list_x) {
        if (JellyMon* jellyMon = JellyMonIn(cell)) jellyMon->SetColorRandomOther();
    }
}

void MatchingStep::Sparkle() {
    for (const Board* cell : list_x) EffectManager::Instance()->ItemSpecialEffect(cell->m_item->node().WorldPosition());
}

}  // namespace game
