/*
 * Runs one cell's arrow as a timed routine that sets its alpha and position from curves and starts
 * the arrows of the cells in GravityReference. Play and Disable share one routine handle, and each
 * stops what is running before it starts its own, so a wave and a fade never write the alpha
 * together.
 */
#include "board/GravityDisplayer.h"

#include "board/Board.h"
#include "board/SpriteList.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

REGISTER_COMPONENT(GravityDisplayer);

namespace {

constexpr Vec3 kOffset{0, 0, -10};
constexpr float kWaveTime = 0.8f;
// 0.15 of 0.8 s: the next arrows start about 0.12 s into this one, so neighbouring waves overlap.
constexpr float kHandOnTime = 0.15f * kWaveTime;
constexpr float kTravel = 0.52f;
constexpr float kFadeTime = 0.3f;

}  // namespace

void GravityDisplayer::Configure(const Props& props) {
    props.Read("alphaCurve", alphaCurve);
    props.Read("positionCurve", positionCurve);
    ReadSpriteList(props, "m_dropDirections", m_dropDirections);
}

void GravityDisplayer::OnCreate() {
    m_target = &node().Child<SpriteRenderer>("arrow");
    m_Board = &node().Require<Board>();
    m_Board->m_GravityDisplayer = this;
    SetAlpha(0);
}

void GravityDisplayer::OnEnable() {
    Item::OnClickItem->Subscribe(this, [this](Item*) { Disable(); });
}

void GravityDisplayer::OnDisable() {
    Item::OnClickItem->Unsubscribe(this);
}

void GravityDisplayer::Play() {
    AnimationRoutine.Stop();
    if (m_Board->DropDir() != DROP_DIR::U) *s_unusualGravity = true;
    const auto side = static_cast<std::size_t>(m_Board->DropDir());
    // A side beyond the list keeps the sprite that the arrow already has.
    if (side < m_dropDirections.size()) m_target->sprite = m_dropDirections[side];
    AnimationRoutine = StartRoutine(Co_Wave());
}

Routine GravityDisplayer::Co_Wave() {
    const Vec3 travel = -m_Board->GetDropVector() * kTravel;
    bool handedOn = false;
    for (float time = 0; time < kWaveTime; time += Time::kStep) {
        // A cell with a fixed panel skips the drawing, but its clock runs on and it still passes
        // the wave along.
        if (!m_Board->IsPanelFixed()) {
            SetAlpha(alphaCurve.Evaluate(time / kWaveTime));
            m_target->node().position = kOffset + travel * Clamp01(positionCurve.Evaluate(time / kWaveTime));
        }
        // The exchange lets this pass once per wave, however many frames follow.
        if (time > kHandOnTime && !std::exchange(handedOn, true)) {
            for (Board* next : m_Board->GravityReference()) next->m_GravityDisplayer->Play();
        }
        co_await NextFrame();
    }
    SetAlpha(0);
}

void GravityDisplayer::Disable() {
    AnimationRoutine.Stop();
    if (m_target->color.a > 0) AnimationRoutine = StartRoutine(Co_FadeOut());
}

Routine GravityDisplayer::Co_FadeOut() {
    // Fading from the present alpha avoids a jump when a press interrupts a wave halfway.
    const float from = m_target->color.a;
    for (float time = 0; time < kFadeTime; time += Time::kStep) {
        SetAlpha(Lerp(from, 0.f, time / kFadeTime));
        co_await NextFrame();
    }
    SetAlpha(0);
}

void GravityDisplayer::SetAlpha(float alpha) {
    m_target->color.a = alpha;
    m_target->node().SetActive(alpha > 0);
}

}  // namespace game
