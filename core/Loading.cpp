/*
 * Switches the overlay on and off and remembers the last request. A request made before the first
 * frame therefore survives, because that frame hides the overlay only when nothing has asked for
 * it.
 */
#include "core/Loading.h"

#include "core/util/Debug.h"

namespace game {

REGISTER_COMPONENT(Loading);

// Both kinds show the one spinner.
void Loading::SetShow(bool show, LoadingType) {
    Debug::Log(show ? "Loading Set : True" : "Loading Set : False");
    root->SetActive(show);
    m_isShow = show;
    if (show) loading1->SetActive(true);
}

void Loading::OnCreate() {
    root = &node().Child("overlay");
    loading1 = &node().Child("spinner");
}

void Loading::OnFirstFrame() {
    if (!m_isShow) root->SetActive(false);
}

}  // namespace game
