/*
 * Runs the move counter of the match HUD, its low-moves alarm and the burst that announces extra
 * moves. BindMoves must come first, since the rest uses the nodes it finds. A new count is written
 * only when its pulse completes, and that same callback switches the alarm on or off.
 */
#include <fmt/format.h>

#include "core/sound/SoundManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/MatchManager.h"
#include "screens/hud/Pulse.h"
#include "screens/hud/UI_ThreeMatch.h"
#include "screens/widgets/loops/RotateLoop.h"
#include "screens/widgets/loops/ScaleLoop.h"

namespace game {
namespace {

constexpr int kFewMoves = 5;
constexpr Color m_movesColor = kWhite;
constexpr Color m_movesWarningColor = Color::Rgb(0xFFE14A);

}  // namespace

void UI_ThreeMatch::BindMoves() {
    m_moveCountText = &node().Child<Text>("move_count");
    m_infinity = &node().Child<Image>("infinity");
    m_movesScale = &node().Child<ScaleLoop>("move_alarm");
    m_movesRotate = &node().Child<RotateLoop>("move_alarm");
    m_movePlusAni = &node().Child("moves_added");
    m_movePlusText = &m_movePlusAni->Child<Text>("amount");
}

void UI_ThreeMatch::MoveCountSetting(int cnt, bool infinite) {
    // Five moves still count as few: 5 pulses to 1.5 and raises the alarm, 6 pulses to 1.2.
    const bool few = cnt <= kFewMoves;
    const float pulseSize = few ? 1.5f : 1.2f;
    m_infinity->node().SetActive(infinite);
    if (infinite) {
        // Clearing the text also makes the next finite count differ from it, so that count is sure
        // to be shown.
        m_moveCountText->SetText("");
        Pulse(m_infinity->node(), pulseSize);
    } else if (m_moveCountText->GetText() != std::to_string(cnt)) {
        Pulse(m_moveCountText->node(), pulseSize).OnComplete([this, cnt, few] {
            m_moveCountText->SetText(std::to_string(cnt));
            MovesAnimationSetting(few);
        });
    }
}

void UI_ThreeMatch::MovesAnimationSetting(bool useFast) {
    // Bonus time keeps the alarm off however few moves are left.
    const bool alarm = useFast && MatchManager::Instance()->m_MatchState != MatchState::BonusTime;
    m_movesScale->SetEnabled(alarm);
    m_movesRotate->SetEnabled(alarm);
    m_moveCountText->color = alarm ? m_movesWarningColor : m_movesColor;
    if (alarm) return;
    // The loops stop wherever they happen to be, so the pose is put back by hand.
    m_movesScale->node().scale = Vec2(1);
    m_movesRotate->node().rotation = 0;
}

void UI_ThreeMatch::MoveWarning() {
    constexpr float kSoundDelay = 0.5f;
    Spawn(PF_MoveWarning);
    Invoke(kSoundDelay, [this] { MoveWarning_Sound(); });
}

void UI_ThreeMatch::MoveWarning_Sound() {
    SoundManager::Instance()->PlayEffect("5move_reminder");
}

void UI_ThreeMatch::MovePlusAni(int conut, Action endCall) {
    constexpr float kSize = 3, kZoom = 0.3f, kHold = 0.2f;
    Node& burst = *m_movePlusAni;
    // Shrunk to nothing before it is shown, so the burst cannot flash up at an old size. It grows,
    // holds and shrinks in 0.8 s, and endCall, which may be empty, runs once it is hidden.
    burst.scale = Vec2(0);
    burst.SetActive(true);
    m_movePlusText->SetText(fmt::format("+{}", conut));
    Sequence(burst)
        .Append(tween::Scale(burst, kSize, kZoom).SetEase(Ease::OutCubic))
        .AppendInterval(kHold)
        .Append(tween::Scale(burst, 0.f, kZoom).SetEase(Ease::InCubic))
        .OnComplete([this, endCall = std::move(endCall)] {
            m_movePlusAni->SetActive(false);
            if (endCall) endCall();
        });
}

}  // namespace game
