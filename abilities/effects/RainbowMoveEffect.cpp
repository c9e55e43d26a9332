/*
 * Moves the effect to a target object and then shakes that object itself. `SetInfo` books all
 * later steps as delayed calls; each looks the target up again and leaves it alone if it has gone.
 */
#include "abilities/effects/RainbowMoveEffect.h"

namespace game {

REGISTER_COMPONENT(RainbowMoveEffect);

namespace {

constexpr Vec3 kStartOffset{0, 0, -0.15f};
constexpr Vec3 kEndOffset{0, 0, -2};
constexpr float kStartDelay = 0.1f;
constexpr float kLingerTime = 1.4f;
constexpr float kSwell = 1.2f;
constexpr float kJolt = 0.05f;

}  // namespace

void RainbowMoveEffect::Configure(const Props& props) {
    props.Read("VibrationTime", VibrationTime);
}

// Without this, a reused effect would shake its new target before arriving.
void RainbowMoveEffect::OnDisable() {
    vibration = false;
    m_StartItem = m_EndItem = nullptr;
}

void RainbowMoveEffect::SetInfo(Node& start, Node& end, float time) {
    m_StartItem = start;
    m_EndItem = end;
    m_Time = time;
    m_EndPos = end.WorldPosition();
    VibrationTime = std::min(VibrationTime, time);
    node().SetWorldPosition(start.WorldPosition() + kStartOffset);

    // For a `time` of 0.5 s, the flight starts at 0.1 s, the target is shown at 0.5 s, the
    // swelling starts on arrival at 0.6 s, and the effect ends at 1.9 s.
    SetRestoreTime(time + kLingerTime);
    Invoke(time, [this] { RePosition(); });
    Invoke(kStartDelay, [this] { DoMove(); });
    Invoke(kStartDelay + time, [this] { OnVibration(); });
}

void RainbowMoveEffect::DoMove() {
    if (const Node* end = m_EndItem.Live()) tween::Move(node(), end->WorldPosition() + kEndOffset, m_Time);
}

void RainbowMoveEffect::RePosition() {
    Node* end = m_EndItem.Live();
    if (!end) return;
    const Vec3 now = end->WorldPosition();
    // Restores only the x from the start of the flight; y and z stay as they are now, so a target
    // that has moved vertically keeps its height.
    end->SetWorldPosition({m_EndPos.x, now.y, now.z});
    end->scale = Vec2(1);
    end->SetActive(true);
}

void RainbowMoveEffect::OnVibration() {
    if (Node* end = m_EndItem.Live()) tween::Scale(*end, kSwell * end->scale.x, VibrationTime);
    vibration = true;
}

void RainbowMoveEffect::Update() {
    if (!m_StartItem || !m_EndItem.Live()) return;
    // Jolts change sign every frame, so each pair cancels out and the target doesn't drift.
    if (vibration) m_EndItem->position.x += on ? kJolt : -kJolt;
    on = !on;
}

}  // namespace game
