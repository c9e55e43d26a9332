/*
 * Runs a monster that eats, fills up and is thrown at a cell the player picks. `EatCount` fills
 * the belly, and `Animation_play` has the next `Update` check whether it is full. A tap on a full
 * one goes through `Select`, which sets `TouchState::JellyMonDrop`; a release on a piece then
 * leads through `JellyMonDrop`, `FlyTo` and `Land` to `SettleIn`. The choice and the flight flag
 * are shared by all monsters, so one is chosen and one flies at a time.
 */
#include "board/pieces/objective/JellyMon.h"

#include "abilities/AbilityManager.h"
#include "board/Board.h"
#include "board/pieces/Toss.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "match/MatchManager.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/tutorial/TutorialManager.h"

namespace game {

REGISTER_COMPONENT(JellyMon);

namespace {

constexpr float kIdleSpeed = 4;
constexpr float kPlaySpeed = 2;
constexpr float kFlightTime = 1;
constexpr int kBlastRange = 1;

}  // namespace

void JellyMon::OnCreate() {
    SkinnedItem::OnCreate();
    m_SkinTintsWhite = false;
    // The body and bellies are used unchecked and must be in the template; the glow and hint may
    // be absent.
    m_actor = &node().Child("body");
    m_bellies = node().Child("bellies").Children();
    TouchEffect = node().FindChild("glow");
    TutorialEffect = node().FindChild("hint");
}

// Clears what `Land` and `SettleIn` would have cleared. If `JellyMon_Fly` stayed set,
// `JellyMonDrop` would refuse further throws.
void JellyMon::OnWorkCancelled() {
    *JellyMon_Fly = false;
    *m_BrustJellyMon = nullptr;
}

void JellyMon::Init(Board* board, ItemType type, ColorType color) {
    // Cleared before the base runs, so that an override it may call, such as `ResetSprite`, finds
    // an empty belly.
    m_EatCnt = 0;
    ani_play = false;
    SkinnedItem::Init(board, type, color);
    *m_BrustJellyMon = nullptr;
    m_actor->scale = Vec2(1);
    ShowBelly();
    ShowReady(false);
    PlayIdle();
}

void JellyMon::Copy(Item* item) {
    // The source must be a JellyMon too; for another kind this cast throws.
    m_EatCnt = dynamic_cast<JellyMon&>(*item).m_EatCnt;
    ShowBelly();
    FullCheck();
}

void JellyMon::SetSprite(int index) {
    if (index < MatchDefine::MaxColor) SkinnedItem::SetSprite(index);
}

void JellyMon::ResetSprite() {
    m_animation->node().tint = kWhite;
    SkinnedItem::ResetSprite();
    // `FlyTo` may have left the body mirrored.
    m_actor->scale = Vec2(1);
    if (m_IsFull()) {
        SetFullSprite();
    } else {
        PlayIdle();
    }
}

// Eating

void JellyMon::EatCount() {
    ++m_EatCnt;
    ShowBelly();
}

void JellyMon::Update() {
    // Waiting for an update lets `Animation_play` start its animation before `full` is queued
    // behind it.
    if (std::exchange(ani_play, false)) FullCheck();
}

void JellyMon::FullCheck() {
    if (m_IsFull()) SetFullSprite();
}

void JellyMon::SetFullSprite() {
    ShowReady(true);
    m_animation->AddAnimation(0, "full", true);
}

/// The first picture is for an empty belly and the last for a full one; the others share what lies between.
void JellyMon::ShowBelly() {
    const int last = static_cast<int>(m_bellies.size()) - 1;
    // With five pictures and a `m_MaxEatCnt` of 10, 5 eaten gives 1 + 5 * 3 / 10 = 2 in whole
    // numbers, and 9 gives 3; picture 4 waits for a full belly. The minimum below keeps picture 0
    // for nothing eaten. `m_MaxEatCnt` must not be zero.
    const int partly = 1 + m_EatCnt * (last - 1) / m_MaxEatCnt;
    const int shown = m_IsFull() ? last : std::min(m_EatCnt, partly);
    for (int i = 0; i <= last; ++i) m_bellies[i]->SetActive(i == shown);
}

void JellyMon::ShowReady(bool ready) {
    if (TouchEffect) TouchEffect->SetActive(ready);
    if (TutorialEffect) TutorialEffect->SetActive(ready);
}

void JellyMon::PlayIdle() {
    Play("idle", kIdleSpeed);
}

void JellyMon::Animation_play() {
    Animation_Stop();
    // Set after `Animation_Stop`, which clears it.
    ani_play = true;
    Play("play", kPlaySpeed);
    SoundManager::Instance()->PlayEffect("jellymon_eat");
}

void JellyMon::Animation_Stop() {
    ani_play = false;
    Rest();
}

void JellyMon::Animation_Fly() {
    Animation_Stop();
    Play("play", kPlaySpeed, true);
}

// Throwing

void JellyMon::OnPointerUp(const PointerEvent& event) {
    // Asked first, because the base forgets the gesture: a release that ends a swipe is no tap.
    const bool swiped = *SwitchingTouch;
    Item::OnPointerUp(event);
    if (swiped || m_MatchMgr->m_MatchState != MatchState::Playing || m_MatchMgr->m_StepType != StepType::Wait) return;

    if (!m_IsFull()) {
        PlayIdle();
    } else if (!*JellyMon_Fly) {
        // While a monster is chosen, a tap on any full one cancels the choice. The base call has
        // thrown nothing by then, as `JellyMonDrop` refuses a cell that holds a JellyMon.
        Select(m_BrustJellyMon->Live() ? nullptr : this);
    }
}

void JellyMon::Select(JellyMon* monster) {
    MatchManager& match = *MatchManager::Instance();
    if (monster) {
        TutorialManager* tutorial = TutorialManager::Instance();
        if (tutorial && tutorial->isTutorial) tutorial->Tutorial_End();
        match.HintInit();
    }
    UI_ThreeMatch::Instance()->JellyMon_Select(monster != nullptr);
    match.SetTouchState(monster ? TouchState::JellyMonDrop : TouchState::Switching);
    *m_BrustJellyMon = monster;
}

void JellyMon::JellyMonDrop(Board* cell) {
    if (*SwitchingTouch || *JellyMon_Fly) return;
    JellyMon* monster = m_BrustJellyMon->Live();
    if (!monster) {
        // The chosen monster is gone, so touches go back to normal switching.
        Select(nullptr);
    } else if (!dynamic_cast<JellyMon*>(cell->m_item) && !Engine::Current().input().IsPointerOverInterface()) {
        monster->FlyTo(cell);
    }
}

void JellyMon::FlyTo(Board* cell) {
    *JellyMon_Fly = true;
    // Its cell holds it until it has landed, and must neither match it nor pass it on meanwhile.
    m_Board->IsItemBrusting = true;
    ShowReady(false);
    SoundManager::Instance()->PlayEffect("jellymon_jump");
    m_UIMgr->JellyMon_Select(false);

    // Start and target are both lifted, to keep the monster in front of the board all the way.
    node().position += kTossLift;
    // From column 2 to 5 the scale is 1; a target to the left or in the same column mirrors the
    // body.
    m_actor->scale.x = m_Board->X < cell->X ? 1 : -1;
    Animation_Fly();
    Toss(*this, {.target = cell->GetBoardPos() + kTossLift, .seconds = kFlightTime}).OnComplete([this, cell] {
        Land(cell);
    });
}

void JellyMon::Land(Board* cell) {
    *JellyMon_Fly = false;
    // A window that opened during the flight has taken the touches, and will give them back itself.
    if (m_MatchMgr->m_TouchState == TouchState::JellyMonDrop) m_MatchMgr->SetTouchState(TouchState::Switching);
    // Jam travels with the monster, from the cell it left to the one it hits.
    if (m_Board->IsJamBoard) cell->JamPanelCreate();
    m_EatCnt = 0;
    ShowBelly();
    SetColorRandom();
    m_AbilityMgr->Ability_JellyMon(cell, kBlastRange, [this, cell] { SettleIn(cell); });
}

void JellyMon::SettleIn(Board* cell) {
    // Copied to a local, because `ItemDestroy` gives this piece up and its fields must not be read
    // afterwards.
    const ColorType color = m_Color;
    Animation_Stop();
    m_Board->IsItemBrusting = false;
    m_Board->ItemDestroy();
    *m_BrustJellyMon = nullptr;
    // The piece that flew is not moved in; a fresh one takes the cell with its colour, and `Init`
    // starts it empty.
    cell->GenItem(ItemType::JellyMon, color);
}

}  // namespace game
