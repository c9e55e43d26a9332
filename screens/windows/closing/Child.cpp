/*
 * Ends the close of a stacked window when its clip sends "Popup_pop".
 */
#include "screens/windows/closing/Child.h"

namespace game {

REGISTER_COMPONENT(Child);

void Child::OnCreate() {
    IAniWindow::OnCreate();
    OnAnimationEvent("Popup_pop", [this] { Popup_pop(); });
}

}  // namespace game
