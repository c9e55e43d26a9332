/*
 * Runs a window's close through its `Animator`: `CloseAni` raises the flag, and an event of the
 * clip leads to `EndAni`. With no animator `CloseAni` ends at once.
 */
#include "screens/windows/closing/IAniWindow.h"

#include "engine/animation/Animator.h"

namespace game {

void IAniWindow::CloseAni() {
    if (ani)
        ani->SetBool(m_flag, true);
    else
        EndAni(m_flag);
}

void IAniWindow::CancelCloseAni() {
    constexpr std::string_view kOpeningState = "open";
    EndAniCall.Clear();
    if (!ani) return;
    ani->SetBool(m_flag, false);
    ani->Play(kOpeningState);
}

void IAniWindow::OnCreate() {
    ani = node().Get<Animator>();
}

// Needs `ani`, so a derived `OnCreate` calls the base first.
void IAniWindow::OnAnimationEvent(std::string_view event, Action call) {
    if (ani) ani->On(std::string(event), this, std::move(call));
}

void IAniWindow::EndAni(std::string_view flag) {
    if (ani) ani->SetBool(flag, false);
    // Emptied before the handlers run, so one they add waits for the next close.
    std::exchange(EndAniCall, {}).Raise();
}

}  // namespace game
