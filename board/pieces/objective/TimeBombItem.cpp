/*
 * Counts down by one at each SwitchingApply event and shows the number, with a warning that
 * depends on the level reached. Every count goes through SetTimeBombCnt; first and copied counts
 * come by way of SetQuietly, which mutes the tick for that one call. Single pulses scale the
 * piece's own node, while the steady throb scales its "actor" child, so the two do not fight over
 * one scale.
 */
#include "board/pieces/objective/TimeBombItem.h"

#include <string>

#include "abilities/effects/EffectManager.h"
#include "board/Board.h"
#include "board/ItemManager.h"
#include "board/OptionalPart.h"
#include "core/sound/SoundManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "match/MatchManager.h"
#include "match/MissionManager.h"
#include "screens/widgets/loops/ScaleLoop.h"

namespace game {

REGISTER_COMPONENT(TimeBombItem);

namespace {

constexpr float kTickTime = 0.3f;
constexpr float kSmallTick = 1.3f;
constexpr float kLargeTick = 1.5f;

}  // namespace

void TimeBombItem::Configure(const Props& props) {
    Item::Configure(props);
    props.Read("m_TextColor", m_TextColor);
}

void TimeBombItem::OnCreate() {
    Item::OnCreate();
    m_Text = &node().Child<Text>("count");
    m_TweenScale = &node().Child<ScaleLoop>("actor");
    m_Light = OptionalPart<ParticleSystem>(node(), "light");
}

void TimeBombItem::OnEnable() {
    CountedItem::OnEnable();
    MatchManager::SwitchingApply->Subscribe(this, [this] { SwitchingApply(); });
}

void TimeBombItem::OnDisable() {
    CountedItem::OnDisable();
    // Pairs with the subscription in OnEnable, so a disabled bomb no longer counts moves.
    MatchManager::SwitchingApply->Unsubscribe(this);
    m_Seq.Kill();
}

void TimeBombItem::Init(Board* board, ItemType type, ColorType color) {
    Item::Init(board, type, color);
    m_Text->node().SetActive(true);
    SetQuietly(board->m_stage->TimeBomb_FirstCount);
    if (m_Light) m_Light->Play();
}

void TimeBombItem::Copy(Item* item) {
    // The cast is to a reference, so an item of another type throws std::bad_cast.
    SetQuietly(dynamic_cast<TimeBombItem&>(*item).TimeBombCnt());
}

void TimeBombItem::SetQuietly(int count) {
    m_Firstset = true;
    SetTimeBombCnt(count);
}

void TimeBombItem::SetTimeBombCnt(int count) {
    m_Value = count;
    m_Text->SetText(std::to_string(count));

    // The flag is read and cleared in one step, so it mutes this count and no later one.
    const bool quiet = std::exchange(m_Firstset, false);
    if (count > TimeBombAlarmValue2) {
        // Counting 6 to 5 or 5 to 4 gives a small tick; 7 to 6 gives none.
        if (count <= TimeBombAlarmValue1 && !quiet) Tick(kSmallTick);
        SetThrobbing(false);
    } else if (quiet) {
        // A bomb that starts or is copied at 3 or less throbs at once, without the large tick.
        SetThrobbing(true);
    } else if (!m_TweenScale->IsEnabled()) {
        // Only this pulse is remembered, so that a burst or the next step down can cut it short. A count raised above
        // the last level meanwhile keeps the loop off.
        StopTick();
        m_Seq = Tick(kLargeTick).OnComplete([this] { SetThrobbing(m_Value <= TimeBombAlarmValue2); });
    }
}

Tween TimeBombItem::Tick(float scale) {
    SoundManager::Instance()->PlayEffect("timebomb_ticking");
    // Two yoyo loops of 0.3 seconds take the scale out and back to where it began, 0.6 seconds in
    // all.
    return tween::Scale(node(), scale, kTickTime).SetEase(Ease::OutCubic).SetLoops(2, LoopType::Yoyo);
}

void TimeBombItem::StopTick() {
    if (!m_Seq.IsAlive()) return;
    m_Seq.Kill();
    // A pulse cut off midway would leave the bomb enlarged.
    node().scale = Vec2(1);
}

void TimeBombItem::SetThrobbing(bool throbbing) {
    m_TweenScale->SetEnabled(throbbing);
    if (!throbbing) m_TweenScale->node().scale = Vec2(1);
}

void TimeBombItem::Brust(Action complete) {
    StopTick();
    // The colour goes in one lower than its enum value, so the value 1 becomes 0.
    m_EffectMgr->TimeBombEffect(m_Board->GetBoardPos(), static_cast<int>(m_Color) - 1);
    SoundManager::Instance()->PlayEffect("timebomb_destroy");
    complete();
}

void TimeBombItem::MissionApply() {
    if (ClaimCredit()) MissionManager::Instance()->MissionApply(node(), MissionType::OrderS, MissionKind::TimeBomb);
}

void TimeBombItem::SetColor(ColorType color) {
    Item::SetColor(color);
    const Color shown = ItemManager::GetColor(color);
    if (m_TextColor) m_Text->color = shown;
    // The new colour keeps the light's present alpha.
    if (m_Light && m_MatchMgr->IsSpecialItemEx) m_Light->color = shown.WithAlpha(m_Light->color.a);
}

Item* TimeBombItem::CreateShadow() {
    auto* shadow = static_cast<TimeBombItem*>(Item::CreateShadow());
    if (!shadow) return nullptr;
    shadow->m_Text->node().SetActive(false);
    if (shadow->m_Light) shadow->m_Light->Stop();
    return shadow;
}

}  // namespace game
