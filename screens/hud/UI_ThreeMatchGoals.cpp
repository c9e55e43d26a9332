/*
 * Shows a match's goals in the HUD and flies icons from the world to the goal slots. The two
 * GetMissionItemAnim routines each spawn an icon through LaunchIcon, play an opening and hand over
 * to Co_Fly, which gives the icon back to the pool and then runs the caller's action. Icons under
 * way are listed in m_loadedMissionItemTemps, from which ClearMissionItemAnim can take them back
 * during any wait, so the routines check their handle before going on.
 */
#include <fmt/format.h>

#include "abilities/effects/Bezier.h"
#include "core/pool/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "match/MatchManager.h"
#include "screens/hud/GoalItem.h"
#include "screens/hud/MissionItem.h"
#include "screens/hud/Pulse.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "services/analytics/AnalyticsManager.h"

namespace game {
namespace {

/// The part of its path that an icon covers in its first frame.
float StartSpeed(float fastest, int sequence) {
    constexpr float kLagPerIcon = 0.003f;
    // Later icons start slower, so a group launched together spreads out. From 0.025, icon 0
    // starts at 0.025 and icon 5 at 0.01; from icon 9 on the floor of 0 holds, and Co_Fly's
    // acceleration alone sets the icon moving.
    return std::max(fastest - kLagPerIcon * static_cast<float>(sequence), 0.f);
}

// Leaves a gap around zero: 2 and 5 give a value from -5 to -2 or from 2 to 5, so each curve
// bulges clearly to one side of the panel's middle.
float ToEitherSide(float nearest, float furthest) {
    const float distance = Random::Looks().Range(nearest, furthest);
    return Random::Looks().CoinFlip() ? distance : -distance;
}

Tween Wobble(Node& node) {
    constexpr float kAngle = 10, kSwing = 0.1f;
    constexpr int kSwings = 6;
    // Leaning to one side first lets the yoyo loop swing evenly about the upright position.
    return Sequence(node)
        .Append(tween::Rotate(node, -kAngle, kSwing).SetEase(Ease::Linear))
        .Append(tween::Rotate(node, kAngle, kSwing).SetEase(Ease::Linear).SetLoops(kSwings, LoopType::Yoyo))
        .Append(tween::Rotate(node, 0, kSwing).SetEase(Ease::Linear));
}

}  // namespace

void UI_ThreeMatch::MissionInit(std::span<const MissionInfo> goals) {
    const MatchManager& match = *MatchManager::Instance();
    AnalyticsManager::Instance()->LogScreen("ThreeMatch Screen ", match.m_StageIndex);
    m_stageText->SetText(match.GetStageText());

    // Slots without a goal are hidden; goals beyond the last slot are not shown.
    for (std::size_t i = 0; i < m_listGoalItem.size(); ++i) {
        GoalItem& slot = *m_listGoalItem[i];
        slot.node().SetActive(i < goals.size());
        if (i < goals.size()) slot.SetInfo(goals[i], match.m_StageIndex <= MatchDefine::MissionAlarmStage);
    }
}

void UI_ThreeMatch::MissionUpdate(int index, const MissionInfo& info) {
    constexpr float kPulseSize = 1.2f;
    GoalItem& slot = *m_listGoalItem.at(index);
    slot.SetLabel(info.count, true);
    Pulse(slot.node(), kPulseSize);
}

MissionItem& UI_ThreeMatch::LaunchIcon(const Node& target, std::string_view spriteName) {
    MissionItem& icon = Spawn(PF_MissionItem).Require<MissionItem>();
    icon.SetSprite(spriteName);
    icon.Picture().SetWorldPosition(Project(target.WorldPosition(), Layer::World, Layer::Interface));
    m_loadedMissionItemTemps.emplace_back(icon);
    return icon;
}

Routine UI_ThreeMatch::GetMissionItemAnim(Handle<Node> target, int index, MissionKind kind, int sequence, bool scale,
                                          Action action) {
    constexpr float kSpeed = 0.025f, kShownSize = 1.3f, kZoom = 0.2f, kShowTime = 0.5f;
    // The target is read only here, before the first wait, so it may vanish while the icon is on
    // its way.
    const Handle<MissionItem> icon = LaunchIcon(*target, GoalItem::GetMissionSpriteName(kind));
    if (scale) {
        tween::Scale(icon->Picture(), kShownSize, kZoom).SetEase(Ease::OutQuart);
        // Covers 0.2 s of growth and 0.5 s at full size; with the shrinking, the opening takes 0.9
        // s.
        co_await Seconds(kZoom + kShowTime);
        if (!icon.Live()) co_return;
        tween::Scale(icon->Picture(), 1.f, kZoom).SetEase(Ease::InQuart);
        co_await Seconds(kZoom);
    }
    co_await Co_Fly(icon, index, ToEitherSide(2, 5), StartSpeed(kSpeed, sequence), action);
}

Routine UI_ThreeMatch::GetMissionItemAnim_Stele(Handle<Node> target, int index, MissionKind kind, int sequence,
                                                bool scale, int steletype, Action action) {
    constexpr float kSpeed = 0.02f, kShownSize = 1.2f, kFlyingSize = 0.8f, kZoom = 0.2f;
    // A steletype of 2 adds "_02" to the sprite name.
    const Handle<MissionItem> icon =
        LaunchIcon(*target, fmt::format("{}_0{}", GoalItem::GetMissionSpriteName(kind), steletype));
    if (scale) tween::Scale(icon->Picture(), kShownSize, kZoom);
    co_await Finished(Wobble(icon->Picture()));
    if (!icon.Live()) co_return;

    if (scale) tween::Scale(icon->Picture(), kFlyingSize, kZoom);
    SoundManager::Instance()->PlayEffect("object_down");
    co_await Co_Fly(icon, index, ToEitherSide(1, 4), StartSpeed(kSpeed, sequence), action);
}

// Both ends of the curve are fixed at the start, and t gains the growing speed once a frame. An
// icon that is no longer live ends the routine without the action being called.
Routine UI_ThreeMatch::Co_Fly(Handle<MissionItem> icon, int index, float swing, float speed, Action action) {
    constexpr float kAcceleration = 0.01f;
    if (!icon.Live()) co_return;
    Node& picture = icon->Picture();
    const Vec3 start = picture.WorldPosition();
    const Vec3 end = m_listGoalItem.at(index)->LandingPoint();
    const Vec3 control(m_objPanel->WorldPosition().x + swing, (start.y + end.y) / 2, 0);

    for (float t = 0;;) {
        speed += Time::kStep * kAcceleration;
        t += speed;
        if (t > 1) break;
        picture.rotation = t * 360;
        picture.SetWorldPosition(Bezier::Bezier2(start, control, end, t));
        co_await NextFrame();
        if (!icon.Live()) co_return;
    }
    // Off the list before it returns to the pool, so a clear triggered by the action cannot
    // restore it twice.
    std::erase(m_loadedMissionItemTemps, icon.Get());
    ObjectPool::Instance()->Restore(icon->node());
    action();
}

void UI_ThreeMatch::ClearMissionItemAnim() {
    ObjectPool* pool = ObjectPool::Instance();
    // When the pool is gone or inactive, the icons are just hidden instead of handed back.
    const bool sceneIsClosing = !pool || !pool->node().IsActiveInHierarchy();
    for (const Handle<MissionItem>& icon : std::exchange(m_loadedMissionItemTemps, {})) {
        if (!icon.Live()) continue;
        if (sceneIsClosing)
            icon->node().SetActive(false);
        else
            pool->Restore(icon->node());
    }
}

}  // namespace game
