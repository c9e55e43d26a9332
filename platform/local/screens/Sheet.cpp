/*
 * Fades a sheet in when it is enabled and out when one of its buttons or the back key closes it,
 * then destroys it and runs the action given for that way out.
 */
#include "platform/local/screens/Sheet.h"

#include "engine/templates/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace platform {

using engine::Action;

namespace {

constexpr float kFadeTime = 0.2f;

}  // namespace

REGISTER_COMPONENT(Sheet);

void Sheet::OnEnable() {
    node().tint.a = 0;
    engine::tween::Fade(node(), 1, kFadeTime);
}

void Sheet::CloseOn(std::string_view button, Action closed, Action choice) {
    node().Child<engine::Button>(button).clicked.Subscribe(this, [this, closed, choice] {
        // Must run before `Close`, which sets `m_closing`. The test keeps a second click during
        // the fade from repeating the choice, such as booking an order twice.
        if (choice && !m_closing) choice();
        Close(closed);
    });
}

void Sheet::DismissOn(std::string_view button, Action closed) {
    CloseOn(button, closed);
    m_back = [this, closed] { Close(closed); };
}

void Sheet::Back() {
    if (m_back) m_back();
}

void Sheet::SetText(std::string_view label, std::string_view text) const {
    node().Child<engine::Text>(label).SetText(text);
}

void Sheet::Close(Action closed) {
    // The first way out wins: Back pressed after a confirming click does not run the cancelling
    // action as well.
    if (std::exchange(m_closing, true)) return;
    // Stops a fade-in that is still running, which would otherwise work against the fade-out.
    engine::tween::Kill(node());
    engine::tween::Fade(node(), 0, kFadeTime).OnComplete([this, closed] {
        node().Destroy();
        if (closed) closed();
    });
}

}  // namespace platform
