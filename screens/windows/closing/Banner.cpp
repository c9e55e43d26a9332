/*
 * Ends the close that `IAniWindow` starts, once the clip sends "Popup_pop".
 */
#include "screens/windows/closing/Banner.h"

namespace game {

REGISTER_COMPONENT(Banner);

void Banner::OnCreate() {
    IAniWindow::OnCreate();
    OnAnimationEvent("Popup_pop", [this] { Popup_pop(); });
}

}  // namespace game
