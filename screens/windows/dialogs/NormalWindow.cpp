/*
 * Ties the "close" button, its one control, to `ExitClick`.
 */
#include "screens/windows/dialogs/NormalWindow.h"

namespace game {

REGISTER_COMPONENT(NormalWindow);

void NormalWindow::OnCreate() {
    Bind("close", &NormalWindow::ExitClick);
}

}  // namespace game
