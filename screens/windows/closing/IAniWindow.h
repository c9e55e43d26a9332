#pragma once

#include <string_view>

#include "core/Prelude.h"

namespace game {

/// Base of the components that delay a window's close until an animation has ended. Each raises a flag of the
/// `Animator` on its node, and waits for an event of the clip that the flag starts.
class IAniWindow : public Component {
public:
    /// Raised at the end of the animation, and then emptied.
    Event<> EndAniCall;

    void CloseAni();
    /// Drops the handlers and brings the window back in, by the clip "open".
    void CancelCloseAni();

protected:
    explicit IAniWindow(std::string_view flag) : m_flag(flag) {}

    void OnCreate() override;
    void OnDisable() override { EndAniCall.Clear(); }

    void OnAnimationEvent(std::string_view event, Action call);
    /// Lowers a flag and runs the handlers.
    void EndAni(std::string_view flag);

private:
    std::string_view m_flag;
    Animator* ani = nullptr;
};

}  // namespace game
