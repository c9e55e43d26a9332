/*
 * Builds the subclass's tween when it is first played, or again once it is no longer alive, and
 * otherwise just steers the existing one. The settings reach the tween only in `Build`, so a field
 * changed later waits for the next build.
 */
#include "screens/widgets/loops/TweenLoop.h"

namespace game {

void TweenLoop::PlayForward() {
    if (!m_tween.IsAlive()) Build();
    m_tween.PlayForward();
}

void TweenLoop::PlayBackwards() {
    if (!m_tween.IsAlive()) Build();
    m_tween.PlayBackwards();
}

void TweenLoop::SetRunning(bool running) {
    ResetToBeginning();
    SetEnabled(running);
    if (running) PlayForward();
}

void TweenLoop::Configure(const Props& props) {
    props.Read("curve", m_animationCurve);
    if (const Props* ease = props.Find("ease")) m_ease = ease->As<Ease>();
    props.Read("duration", m_duration);
    props.Read("delay", m_delay);
    props.Read("loops", m_loop);
    props.ReadEnum("loopType", m_loopType, {"Restart", "Yoyo", "Incremental"});
}

void TweenLoop::OnEnable() {
    // Until the first build there is nothing to resume, and `OnFirstFrame` makes that start.
    if (m_built) PlayForward();
}

void TweenLoop::Build() {
    m_built = true;
    m_tween = MakePass().SetDelay(m_delay).SetLoops(m_loop, m_loopType).SetAmbient();
    // A named ease wins over the curve when the template gives both.
    if (m_ease)
        m_tween.SetEase(*m_ease);
    else
        m_tween.SetEase(m_animationCurve);
}

}  // namespace game
