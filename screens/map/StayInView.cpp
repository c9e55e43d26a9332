/*
 * Works out the middle of the view from the scroll offset on each late update and moves the node
 * there.
 */
#include "screens/map/StayInView.h"

#include "engine/ui/ScrollView.h"

namespace game {

REGISTER_COMPONENT(StayInView);

void StayInView::OnCreate() {
    m_view = node().GetInParents<ScrollView>();
}

void StayInView::LateUpdate() {
    if (!m_view) return;
    const float viewHeight = m_view->node().Bounds().Size().y;
    const float middle = m_view->Offset() + viewHeight / 2;
    // A view 800 high at offset 300 gives 700 if the content is measured from the bottom, and -700
    // otherwise.
    node().position.y = m_view->IsFromBottom() ? middle : -middle;
}

}  // namespace game
