/*
 * Lets two clip events end the close, each lowering a flag of its own.
 */
#include "screens/windows/closing/Parent.h"

namespace game {

REGISTER_COMPONENT(Parent);

void Parent::OnCreate() {
    IAniWindow::OnCreate();
    OnAnimationEvent("Popup_pop_WorldMap", [this] { Popup_pop_WorldMap(); });
    OnAnimationEvent("Popup_pop_Game", [this] { Popup_pop_Game(); });
}

}  // namespace game
