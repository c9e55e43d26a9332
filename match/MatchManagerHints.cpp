/*
 * Shows the player possible moves by making pieces pulse and lean and by putting marks under them.
 * A hint appears after a waiting time and comes from the board search, while a focus shows cells
 * named by the stage data and holds hints back as long as its list has entries. Both keep handles
 * to their pieces and marks, and both are ended through Dismiss. WatchHints ends them once the
 * step is no longer Wait, and a hint also when a swap begins.
 */
#include "board/GravityDisplayer.h"
#include "core/pool/ObjectPool.h"
#include "match/MatchManager.h"

namespace game {
namespace {

constexpr float kBeat = 0.7f;
constexpr float kPulseScale = 1.2f;
constexpr float kNudge = 0.1f;
constexpr float kHintLift = 0.11f;
constexpr float kLiftOverPartner = 0.01f;
/// Behind the pieces and in front of the panels that lie under them.
constexpr float kMarkDepth = 0.1f;

using Pieces = std::vector<Handle<Item>>;
using Marks = std::vector<Handle<Node>>;

bool Contains(const Pieces& pieces, const Item* item) {
    // A handle whose piece is gone yields null, so without the first test a null item would be
    // found among such handles.
    return item && std::ranges::find(pieces, item, &Handle<Item>::Live) != pieces.end();
}

void Rest(Item& item) {
    // The tweens loop for ever and would go on changing the transform after the reset, so they are
    // stopped first.
    tween::Kill(item.node());
    item.ResetTransform();
}

void Pulse(Item& item) {
    // Starting from rest keeps the lift from adding up when a piece is made to pulse again.
    Rest(item);
    item.node().position.z -= kHintLift;
    tween::Scale(item.node(), kPulseScale, kBeat).SetLoops(Tween::kForever, LoopType::Yoyo);
}

/// Makes a pulsing piece lean towards the neighbour that it should be swapped with, if there is one.
void Nudge(Item& item, SQR_DIR direction, const Pieces& shown) {
    const Board* target = item.m_Board->Neighbour(direction);
    if (!target) return;
    Node& node = item.node();
    // A partner that pulses as well has the same lift of 0.11; at 0.12 this piece passes in front
    // of it. Pulse has to come before Nudge, as it resets the position.
    if (Contains(shown, target->m_item)) node.position.z -= kLiftOverPartner;
    const Vec3 way = glm::normalize(target->GetBoardPos() - item.m_Board->GetBoardPos());
    tween::LocalMove(node, node.position + way * kNudge, kBeat)
        .SetEase(Ease::InOutBack)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

Node& Mark(const Board& cell, std::string_view look) {
    Node& mark = ObjectPool::Instance()->GetObject(&Template::Load(look), cell.node());
    mark.position = {0, 0, kMarkDepth};
    return mark;
}

void Dismiss(Pieces& pieces, Marks& marks) {
    // The lists are emptied as they are taken over, and pieces or marks that no longer exist are
    // passed over.
    for (const Handle<Item>& piece : std::exchange(pieces, {})) {
        if (Item* item = piece.Live()) Rest(*item);
    }
    for (const Handle<Node>& mark : std::exchange(marks, {})) {
        if (Node* node = mark.Live()) ObjectPool::Instance()->Restore(*node);
    }
}

}  // namespace

void MatchManager::WatchHints() {
    const bool waiting = m_StepType == StepType::Wait;
    if (m_HintOffer && (!waiting || isSwitching)) HintInit();
    if (m_IsFocus && !waiting) FocusInit();
}

void MatchManager::HintOffer(float time) {
    if (m_HintOffer || !List_FocusItem.empty()) return;
    // Each call counts as one time step, so the wait is right only with one call per step.
    m_HintTime += Time::kStep;
    if (m_HintTime < time) return;
    // If the search finds nothing, the whole wait starts again before the next one.
    m_HintTime = 0;

    SQR_DIR direction = SQR_DIR::NONE;
    for (const Board* cell : GetHintBoard(direction)) {
        List_HintItem.emplace_back(cell->m_item);
        m_hintMarks.emplace_back(Mark(*cell, "Templates/Match/hint_glow"));
        Pulse(*cell->m_item);
    }
    m_HintOffer = !List_HintItem.empty();
    if (m_HintOffer) Nudge(*List_HintItem.back(), direction, List_HintItem);
}

void MatchManager::HintOffer() {
    m_HintBoard = -1;
    // Clears a hint that is still showing, which would otherwise make the timed version return at
    // once.
    HintInit();
    HintOffer(0);
}

void MatchManager::HintInit() {
    m_HintTime = 0;
    m_HintOffer = false;
    Dismiss(List_HintItem, m_hintMarks);
}

bool MatchManager::HintContainsItem(const Item* item) const {
    return Contains(List_HintItem, item);
}

void MatchManager::FocusShow() {
    if (m_CSD->focus.empty()) return;
    m_IsFocus = true;
    for (const int index : m_CSD->focus) {
        const Board& cell = *m_ListBoard[index];
        // A cell listed twice adds its piece once; CompFocusItem compares list sizes and relies on
        // that.
        if (!cell.m_item || FocusContainsItem(cell.m_item)) continue;
        List_FocusItem.emplace_back(cell.m_item);
        m_focusMarks.emplace_back(Mark(cell, "Templates/Match/focus_mark"));
    }

    using enum HintShape;
    SQR_DIR direction = SQR_DIR::NONE;
    // The search starts only after all pieces are collected, because a move is checked against the
    // complete focus. Every piece pulses, but only the first with a fitting move leans.
    for (const Handle<Item>& piece : List_FocusItem) {
        Item* item = piece.Live();
        if (!item) continue;
        Pulse(*item);
        if (direction != SQR_DIR::NONE) continue;
        if (FindHint(item->m_Board, {Five, Cross, Four, Square, Three, Combination}, direction, true)) {
            Nudge(*item, direction, List_FocusItem);
        } else {
            // A combination that the focus rejected can leave its direction behind, and the test
            // above would then skip the remaining pieces.
            direction = SQR_DIR::NONE;
        }
    }
}

void MatchManager::FocusShow(std::span<Item* const> items) {
    // This overwrites the focus in the stage data, from which the other version reads its cells.
    m_CSD->focus.clear();
    for (const Item* item : items) m_CSD->focus.push_back(item->m_Board->Index());
    FocusShow();
}

void MatchManager::FocusInit() {
    m_IsFocus = false;
    Dismiss(List_FocusItem, m_focusMarks);
}

bool MatchManager::FocusContainsItem(const Item* item) const {
    return Contains(List_FocusItem, item);
}

bool MatchManager::CompFocusItem(const BoardList& cells) const {
    // Equal sizes without duplicates make this a test for the same set: a match of four is refused
    // for a focus of three, even if it contains all three.
    return !cells.empty() && cells.size() == List_FocusItem.size() &&
           std::ranges::all_of(cells, [this](const Board* cell) { return FocusContainsItem(cell->m_item); });
}

void MatchManager::ShowGravity() {
    for (const Board* head : m_ListDropHead) {
        // The heads come from GetGravitySetting, which must have run for the current board; cells
        // that are not active are left out.
        if (head->node().IsActiveInHierarchy()) head->m_GravityDisplayer->Play();
    }
}

}  // namespace game
