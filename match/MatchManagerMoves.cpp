#include <fmt/core.h>

#include "board/ItemManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/Debug.h"
#include "engine/base/EnumNames.h"
#include "engine/input/Input.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "match/steps/MatchingStep.h"
#include "screens/tutorial/TutorialManager.h"

namespace game {
namespace {

/// Moving pieces are lifted towards the viewer, and kept apart so that the dragged one passes in front.
constexpr Vec3 kLift{0, 0, -1};
constexpr Vec3 kApart{0, 0, 0.2f};
constexpr float kStartSpeed = 5;
constexpr float kSwell = 0.5f;

/// The value is how quickly the motion gathers speed.
enum class Way { Forward = 1, Back = 2 };

/// Slides `front` from one cell to the other, swelling on the way, and `behind`, if any, the other way, shrinking.
Routine Co_Slide(Handle<Item> front, Handle<Item> behind, const Board* from, const Board* to, Way way) {
    const Vec3 start = from->GetBoardPos() + kLift;
    const Vec3 end = to->GetBoardPos() + kLift;
    const std::int64_t firstFrame = Time::Frame();
    float speed = kStartSpeed;
    for (float distCovered = 0; distCovered < 1;) {
        const float elapsed = static_cast<float>(Time::Frame() - firstFrame) * Time::kStep;
        speed += static_cast<float>(way) * elapsed;
        distCovered = elapsed * speed;

        const float t = Clamp01(distCovered);
        const float swell = kSwell * (1 - std::abs(2 * t - 1));
        front->node().SetWorldPosition(Lerp(start - kApart, end, t));
        front->node().scale = Vec2(1 + swell);
        if (behind) {
            behind->node().SetWorldPosition(Lerp(end + kApart, start, t));
            behind->node().scale = Vec2(1 - swell);
        }
        co_await EndOfFrame();
    }
}

Routine Co_BounceBack(Handle<Item> front, Handle<Item> behind, const Board* from, const Board* to) {
    SoundManager::Instance()->PlayEffect("popup");
    co_await Co_Slide(front, behind, to, from, Way::Back);
    front->ResetTransform();
    if (behind) behind->ResetTransform();
}

bool IsBusy(const Board& cell) {
    return cell.IsItemBrusting || cell.IsPanelBrusting || cell.IsDropAnim;
}

/// A touch can outlast its piece's stay in the cell.
bool IsInItsCell(const Item& item, std::string_view warning) {
    const Item* occupant = item.m_Board->m_item;
    if (occupant == &item) return true;
    Debug::LogWarning(fmt::format("{}{}:{}", warning, EnumName(item.m_ItemType), EnumName(occupant->m_ItemType)));
    return false;
}

TutorialManager* RunningTutorial() {
    TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial->isTutorial ? tutorial : nullptr;
}

}  // namespace

bool MatchManager::AcceptsMoveOf(const Item& item) const {
    return !SpecialEffect && item.m_Board->IsNowItemSwitch() && !IsBusy(*item.m_Board);
}

void MatchManager::BeginMove(const Item* a, const Item* b) {
    isSwitching = true;
    if (FocusContainsItem(a) || FocusContainsItem(b)) FocusInit();
    if (HintContainsItem(a) || HintContainsItem(b)) HintInit();
    SoundManager::Instance()->PlayEffect("blockchange");
}

bool MatchManager::FiresWhenMoved(const Item& item) const {
    return IsSpecialItemEx && item.IsSpecialItem();
}

/// Whether the piece that has just been put into the cell makes the move count.
bool MatchManager::MatchesIn(Board& cell) const {
    return FiresWhenMoved(*cell.m_item) || !cell.FindMatchesAround().empty();
}

void MatchManager::MarkMoved(Board& cell) const {
    if (FiresWhenMoved(*cell.m_item)) cell.IsMatchBrust = true;
    cell.IsMatchingCheck = true;
}

/// A move that comes back keeps its cells out of the match test while it is shown, yet a cascade may have brought
/// pieces beside them meanwhile; the cells ask again, for the matching or the mission step to take up.
void MatchManager::LookAgainAfterReturn(std::initializer_list<Board*> cells) {
    for (Board* cell : cells) cell->IsMatchingCheck = true;
}

void MatchManager::Switching(Item* a, Item* b) {
    if (isSwitching) return;
    if (TutorialManager* tutorial = RunningTutorial(); tutorial && !tutorial->TrySwitchingApply(a, b)) return;
    if (!AcceptsMoveOf(*a) || !AcceptsMoveOf(*b)) return;

    Debug::Log(fmt::format("Swap1- {}:{}:{}:{}", EnumName(a->m_ItemType), a->m_Board->Index(), EnumName(b->m_ItemType),
                           b->m_Board->Index()));
    if (IsInItsCell(*a, "Swap2-  ") && IsInItsCell(*b, "Swap3-  ")) StartRoutine(Co_Switching(a, b));
}

Routine MatchManager::Co_Switching(Handle<Item> a, Handle<Item> b) {
    BeginMove(a, b);
    a->Lock(true);
    b->Lock(true);
    const bool checkCombine_A = a->CheckCombine(b->m_ItemType);
    if (checkCombine_A || b->CheckCombine(a->m_ItemType)) {
        co_await Co_Combine(a, b, checkCombine_A);
    } else {
        co_await Co_Swap(a, b);
    }
    isSwitching = false;
}

Routine MatchManager::Co_Swap(Handle<Item> a, Handle<Item> b) {
    Board* const from = a->m_Board;
    Board* const to = b->m_Board;
    std::swap(from->m_item, to->m_item);
    const bool accepted = MatchesIn(*from) || MatchesIn(*to);
    co_await Co_Slide(a, b, from, to, Way::Forward);

    if (accepted) {
        std::swap(a->m_Board, b->m_Board);
        a->ResetTransform();
        b->ResetTransform();
    } else {
        std::swap(from->m_item, to->m_item);
        co_await Co_BounceBack(a, b, from, to);
    }
    a->Unlock(true);
    b->Unlock(true);
    if (!accepted) {
        LookAgainAfterReturn({from, to});
        co_return;
    }

    MarkMoved(*from);
    MarkMoved(*to);
    SpendMove(MoveKind::Swap, a, b);
}

/// The dragged piece slides onto the other, and neither changes cells.
Routine MatchManager::Co_Combine(Handle<Item> a, Handle<Item> b, bool firesFromA) {
    b->node().SetWorldPosition(b->m_Board->GetBoardPos() + kLift + kApart);
    co_await Co_Slide(a, nullptr, a->m_Board, b->m_Board, Way::Forward);
    if (a->m_ItemType == ItemType::JellyMon) co_await Co_BounceBack(a, nullptr, a->m_Board, b->m_Board);

    a->Unlock(true);
    b->Unlock(true);
    *Item::Swap_A = a;
    *Item::Swap_B = b;
    const Item& firing = firesFromA ? *a : *b;
    const Item& partner = firesFromA ? *b : *a;
    firing.m_Board->CombineBrust(partner.m_ItemType);
    a->m_BrustEffect = false;
    a->m_BrustArround = false;
    SpendMove(MoveKind::Combination, a, b);
}

void MatchManager::ClickItem(Item* a) {
    if (isSwitching) return;
    TutorialManager* tutorial = RunningTutorial();
    if (tutorial && !tutorial->TryClickApply(a)) return;
    if (!IsSpecialItemEx || !AcceptsMoveOf(*a)) return;
    if (!tutorial && Engine::Current().input().IsPointerOverInterface()) return;

    isSwitching = true;
    if (a->IsSpecialItem()) {
        MarkMoved(*a->m_Board);
        SpendMove(MoveKind::Tap, a, nullptr);
    } else if (!FocusContainsItem(a) && !HintContainsItem(a)) {
        a->OnClickAnimation();
    }
    isSwitching = false;
}

void MatchManager::Switching(Item* a, Board* b) {
    if (isSwitching || !AcceptsMoveOf(*a) || a->m_Board->m_item != a) return;
    if (b->IsNowItemEmpty() && !IsBusy(*b)) StartRoutine(Co_Drag(a, b));
}

Routine MatchManager::Co_Drag(Handle<Item> a, Board* to) {
    BeginMove(a, nullptr);
    Board* const from = a->m_Board;
    std::swap(from->m_item, to->m_item);
    const bool accepted = MatchesIn(*to);
    // While it moves the piece stays in its locked cell: a cascade that runs alongside would feed a cell that looked
    // empty, and the piece would then have no cell to come back to.
    std::swap(from->m_item, to->m_item);
    a->Lock(true);
    co_await Co_Slide(a, nullptr, from, to, Way::Forward);

    if (accepted && to->IsNowItemEmpty()) {
        a->Unlock(true);
        std::swap(from->m_item, to->m_item);
        a->m_Board = to;
        MarkMoved(*to);
        from->IsMatchingCheck = true;
        // At once, before the refill can pull the piece on.
        GetStep<MatchingStep>(StepType::Matching).CheckMatchCondition(m_ListBoard, true);
        co_await EndOfFrame();
        SpendMove(MoveKind::Drag, a, nullptr);
    } else {
        co_await Co_BounceBack(a, nullptr, from, to);
        a->Unlock(true);
        LookAgainAfterReturn({from});
    }
    isSwitching = false;
}

void MatchManager::SpendMove(MoveKind kind, Item* a, Item* b) {
    m_missionMgr->MoveLimitApply();
    m_missionMgr->MissionInterval();
    if (m_StepType == StepType::Matching && kind != MoveKind::Drag) {
        SwitchingApply->Raise();
        return;  // The running cascade picks the marked cells up.
    }

    m_itemMgr->Donut_IntervalApply();
    m_itemMgr->Spiral_IntervalApply();
    m_itemMgr->TimeBomb_IntervalApply();
    m_itemMgr->Mystery_IntervalApply();
    m_itemMgr->Chameleon_IntervalApply();
    m_itemMgr->Key_IntervalApply();
    SwitchingApply->Raise();

    if (TutorialManager* tutorial = RunningTutorial()) {
        if (b) tutorial->SwitchingApply(a, b);
        if (kind == MoveKind::Tap) tutorial->ClickApply(a);
    }
    *BaseStep::isItemStep = true;
    if (kind == MoveKind::Combination) ComboPlus(false);
    SetStep(StepType::Matching);
    m_HintBoard = -1;
}

void MatchManager::MatchBrust(const BoardList& boards) {
    constexpr float kLineDelay = 0.1f;
    for (Board* cell : boards) {
        if (!std::exchange(cell->IsMatchBrust, false)) continue;
        const bool isLine = cell->m_item && cell->m_item->IsLineItem();
        cell->Brust(false, isLine ? kLineDelay : 0, false, true);
    }
}

}  // namespace game
